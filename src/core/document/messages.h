// The core's messages to the user, as patterns with %1, %2 … for the parts filled in. The
// command-line tool prints the filled-in text as it stands; the editor looks each pattern and
// each filled-in part up in its catalogues, so the core needs no translation of its own.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a text the editor shows in the user's language. The text stays as written; the
// catalogue tools collect it (a literal, context "core") and the editor translates it where it
// shows it.
#define KUPROVA_TR(context, text) text

namespace kuprova::msg {

// A file and what went wrong with it.
inline constexpr const char* kFileProblem = KUPROVA_TR("core", "%1: %2");

inline constexpr const char* kCannotOpen = KUPROVA_TR("core", "cannot open file: %1");
inline constexpr const char* kCannotRead = KUPROVA_TR("core", "cannot read file: %1");
inline constexpr const char* kCannotCreate = KUPROVA_TR("core", "cannot create file: %1");
inline constexpr const char* kCannotWrite = KUPROVA_TR("core", "cannot write file: %1");
inline constexpr const char* kCannotReplace = KUPROVA_TR("core", "cannot replace file: %1");
inline constexpr const char* kCannotCreateFolder = KUPROVA_TR("core", "cannot create folder: %1");
inline constexpr const char* kIsFolder = KUPROVA_TR("core", "is a folder, not a file");
inline constexpr const char* kCreateIsFolder =
    KUPROVA_TR("core", "cannot create file: is a folder");
inline constexpr const char* kWriteAfterClose = KUPROVA_TR("core", "write after close");
inline constexpr const char* kNotOpened = KUPROVA_TR("core", "file was not opened");

// Damaged layouts, macros and clipboard data.
inline constexpr const char* kElementOf = KUPROVA_TR("core", "element %1 of %2");
inline constexpr const char* kEndsInside = KUPROVA_TR("core", "file ends inside %1");
inline constexpr const char* kNegativeCount = KUPROVA_TR("core", "%1: negative %2 count (%3)");
inline constexpr const char* kCountTooLarge =
    KUPROVA_TR("core", "%1: %2 count %3 exceeds the list capacity of %4");
inline constexpr const char* kGroupIds = KUPROVA_TR("core", "group id");
inline constexpr const char* kVertices = KUPROVA_TR("core", "vertex");
inline constexpr const char* kNegativeElementCount =
    KUPROVA_TR("core", "negative element count (%1)");
inline constexpr const char* kElementCountTooLarge =
    KUPROVA_TR("core", "element count %1 exceeds the list capacity of %2");
inline constexpr const char* kLayoutTooShort =
    KUPROVA_TR("core", "file is too short to be a layout (it ends inside the header)");
inline constexpr const char* kLayoutNoMemory =
    KUPROVA_TR("core", "not enough memory to read the layout");
inline constexpr const char* kMacroTooShort =
    KUPROVA_TR("core", "file is too short to be a macro (it ends inside the header)");
inline constexpr const char* kNotMacro = KUPROVA_TR("core", "not a macro file (header %1)");
inline constexpr const char* kMacroVersion = KUPROVA_TR("core", "unknown macro format version %1");
inline constexpr const char* kMacroNoMemory =
    KUPROVA_TR("core", "not enough memory to read the macro");
inline constexpr const char* kClipboardShort = KUPROVA_TR("core", "clipboard data too short");
inline constexpr const char* kClipboardOtherKind =
    KUPROVA_TR("core", "clipboard data of another kind");

// Recovery files of the autosave.
inline constexpr const char* kNotRecovery = KUPROVA_TR("core", "is not a recovery file");
inline constexpr const char* kRecoveryHeader =
    KUPROVA_TR("core", "recovery file ends inside its header");
inline constexpr const char* kRecoveryPathTooLong =
    KUPROVA_TR("core", "recovery file names a file path too long");
inline constexpr const char* kRecoveryNoLayout =
    KUPROVA_TR("core", "recovery file holds no layout");
inline constexpr const char* kRecoveryDamaged =
    KUPROVA_TR("core", "recovery file holds a damaged layout");

// Value-list entries: a width or grid step, a pad's diameters.
inline constexpr const char* kMillimetres = KUPROVA_TR("core", "%1 мм");
inline constexpr const char* kPadMillimetres = KUPROVA_TR("core", "%1 x %2 мм");

// Every pattern with parts to fill in, most specific first: the editor matches a message
// against them to translate it piece by piece.
inline constexpr const char* kPatterns[] = {
    kCountTooLarge, kNegativeCount, kElementCountTooLarge, kNegativeElementCount, kElementOf,
    kEndsInside,    kNotMacro,      kMacroVersion,         kCannotOpen,           kCannotRead,
    kCannotCreate,  kCannotWrite,   kCannotReplace,        kCannotCreateFolder,   kPadMillimetres,
    kMillimetres,   kFileProblem};

// The pattern with %1 … %9 replaced by the parts, in one pass (a part that itself holds "%2"
// stays as it is).
std::string Fill(std::string_view pattern, std::span<const std::string_view> parts);
inline std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  return Fill(pattern, std::span<const std::string_view>(parts.begin(), parts.size()));
}

}  // namespace kuprova::msg
