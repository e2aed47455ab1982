#include "fab/fab_archive.h"

#include <zip.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <system_error>

#include "core/document/file_io.h"

namespace kuprova {

namespace {

struct Entry {
  std::string name;
  const char* data;
  std::size_t size;
};

std::vector<Entry> Entries(const FabricationPackage& p, const QByteArray& job) {
  std::vector<Entry> entries;
  for (const FabricationFile& f : p.files)
    entries.push_back({f.name, f.contents.data(), f.contents.size()});
  entries.push_back({JobFileName(p), job.constData(), static_cast<std::size_t>(job.size())});
  return entries;
}

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// libzip's own words, except for a failure of the system (a folder that cannot be written, a
// full disk), which is told like every other write failure, so that the editor can translate it.
std::string Problem(zip_error_t* error) {
  if (zip_error_system_type(error) == ZIP_ET_SYS)
    return msg::Fill(msg::kCannotWrite, {SystemMessage(zip_error_code_system(error))});
  return zip_error_strerror(error);
}

// Closes an archive that was not written, so that nothing is left behind.
[[noreturn]] void Fail(zip_t* z, const std::string& path) {
  const std::string message = Problem(zip_get_error(z));
  zip_discard(z);
  throw FileError(path, message);
}

}  // namespace

std::string JobFileName(const FabricationPackage& p) {
  return p.baseName + ".gbrjob";
}

QByteArray FabricationJob(const FabricationPackage& p, const QDateTime& created) {
  QJsonObject software{
      {"Vendor", kFabVendor}, {"Application", kFabApplication}, {"Version", FabVersion()}};
  QJsonObject header{{"GenerationSoftware", software},
                     {"CreationDate", created.toUTC().toString(Qt::ISODate)}};
  QJsonObject size{{"X", p.boardWidth / 100.0}, {"Y", p.boardHeight / 100.0}};
  QJsonObject specs{{"Size", size}, {"LayerNumber", p.copperLayers}};
  QJsonArray files;
  for (const FabricationFile& f : p.files)
    files.append(QJsonObject{{"Path", Text(f.name)},
                             {"FileFunction", Text(f.fileFunction)},
                             {"FilePolarity", Text(f.polarity)}});
  QJsonObject job{{"Header", header}, {"GeneralSpecs", specs}, {"FilesAttributes", files}};
  return QJsonDocument(job).toJson(QJsonDocument::Indented);
}

std::vector<std::string> WriteFabricationZip(const std::string& zipPath,
                                             const FabricationPackage& p,
                                             const QDateTime& created) {
  const QByteArray job = FabricationJob(p, created);
  const std::vector<Entry> entries = Entries(p, job);
  int code = 0;
  // libzip builds the archive in a temporary file beside the target and renames it at
  // zip_close, so a failed write leaves whatever stood there before.
  zip_t* z = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw FileError(zipPath, message);
  }
  const auto mtime = static_cast<time_t>(created.toSecsSinceEpoch());
  std::vector<std::string> names;
  for (const Entry& e : entries) {
    // The buffers outlive the archive handle: zip_close reads them.
    zip_source_t* source = zip_source_buffer(z, e.data, e.size, 0);
    if (!source) Fail(z, zipPath);
    const zip_int64_t index = zip_file_add(z, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      Fail(z, zipPath);
    }
    const auto i = static_cast<zip_uint64_t>(index);
    // Plain files readable by all, as unpacked on a Unix system (libzip would store 0666).
    if (zip_set_file_compression(z, i, ZIP_CM_DEFLATE, 0) < 0 ||
        zip_file_set_mtime(z, i, mtime, 0) < 0 ||
        zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, (0100644u) << 16) < 0)
      Fail(z, zipPath);
    names.push_back(e.name);
  }
  if (zip_close(z) < 0) Fail(z, zipPath);
  return names;
}

std::vector<std::string> WriteFabricationFolder(const std::string& folder,
                                                const FabricationPackage& p,
                                                const QDateTime& created) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw FileError(folder, msg::Fill(msg::kCannotCreateFolder, {SystemMessage(ec.value())}));
  const QByteArray job = FabricationJob(p, created);
  std::vector<std::string> names;
  for (const Entry& e : Entries(p, job)) {
    AtomicFile f((std::filesystem::path(folder) / e.name).string());
    f.Write(std::string_view(e.data, e.size));
    f.Commit();
    names.push_back(e.name);
  }
  return names;
}

}  // namespace kuprova
