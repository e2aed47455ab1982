// The soak in CI: a short run with every invariant after every action, and proof that the
// invariants catch faults planted on purpose.
#include "tests/core/soak/soak.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace kuprova::soak {
namespace {

Options Short(std::uint64_t seed, Fault fault = Fault::kNone, std::size_t actions = 3000,
              bool fromDemo = false) {
  Options o;
  if (fromDemo) o.startLayout = KUPROVA_EXAMPLES_DIR "/demo.LAY";
  o.seed = seed;
  o.actions = actions;
  o.fault = fault;
  o.shrinkSeconds = 20;
  o.scratchFile = ScratchFile("kuprova-soak-test");
  return o;
}

TEST(Soak, AShortRunKeepsEveryInvariant) {
  // One run begins a new layout, one starts from a layout with groups, texts, rings and lines.
  for (std::uint64_t seed : {1, 2}) {
    const Result r = RunSoak(Short(seed, Fault::kNone, 3000, seed == 2));
    EXPECT_TRUE(r.ok) << "seed " << seed << ": " << r.failure;
    EXPECT_EQ(r.performed, 3000u);
    EXPECT_GT(r.largestList, 20u);  // the run did build something
    EXPECT_GT(r.saves, 0u);
  }
}

TEST(Soak, ASeedGivesTheSameRun) {
  EXPECT_EQ(Generate(7, 500).size(), 500u);
  const auto a = Generate(7, 500), b = Generate(7, 500), c = Generate(8, 500);
  ASSERT_EQ(a.size(), b.size());
  bool differs = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(Describe(a[i]), Describe(b[i]));
    differs |= Describe(a[i]) != Describe(c[i]);
  }
  EXPECT_TRUE(differs);
  Result x, y;
  Replay(a, Short(7), nullptr, &x);
  Replay(b, Short(7), nullptr, &y);
  EXPECT_EQ(x.largestList, y.largestList);
  EXPECT_EQ(x.saves, y.saves);
}

TEST(Soak, PlantedFaultsAreCaughtAndShrunk) {
  struct Case {
    Fault fault;
    const char* expected;
  };
  for (const Case c :
       {Case{Fault::kForgetChanged, "not marked changed"},
        Case{Fault::kGroupInnermost, "but not the groups around it"},
        Case{Fault::kUndoDropsLast, "undo"}, Case{Fault::kEmptyTrack, "without vertices"},
        Case{Fault::kUnclosedArea, "without being closed"},
        Case{Fault::kLostInSave, "differs from the list saved"}}) {
    SCOPED_TRACE(c.expected);
    // Short runs, seed after seed: a fault found early shrinks fast, also under the sanitizers.
    Result r;
    std::uint64_t seed = 1;
    for (; seed <= 60 && r.ok; ++seed) r = RunSoak(Short(seed, c.fault, 400, true));
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.failure.find(c.expected), std::string::npos) << r.failure;
    // The shrunk list still fails, and is far shorter than the run that found the fault.
    ASSERT_FALSE(r.shrunk.empty());
    EXPECT_LE(r.shrunk.size(), r.failing.size());
    EXPECT_LE(r.shrunk.size(), 40u) << r.failure;
    RecordProperty(std::string("seed-") + c.expected, static_cast<int>(seed - 1));
    EXPECT_FALSE(Replay(r.shrunk, Short(1, c.fault, 0, true), nullptr).empty());
    // Without the fault the same list passes.
    EXPECT_EQ(Replay(r.shrunk, Short(1, Fault::kNone, 0, true), nullptr), "");
  }
}

}  // namespace
}  // namespace kuprova::soak
