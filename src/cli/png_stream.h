// A PNG writer that takes an image row by row, so that an image of any size is written in bounded
// memory: rows go straight through the compressor into the file.
#pragma once

#include <cstdint>
#include <vector>

#include "core/document/file_io.h"

struct z_stream_s;

namespace kuprova::cli {

class PngStreamWriter {
 public:
  // 8-bit RGB, no interlacing. Throws FileError when the compressor cannot start.
  PngStreamWriter(AtomicFile& out, std::uint32_t width, std::uint32_t height);
  ~PngStreamWriter();
  PngStreamWriter(const PngStreamWriter&) = delete;
  PngStreamWriter& operator=(const PngStreamWriter&) = delete;

  // One row of width * 3 bytes (R, G, B); exactly `height` rows, then Finish.
  void WriteRow(const std::uint8_t* rgb);
  void Finish();

 private:
  void Deflate(const std::uint8_t* data, std::size_t n, bool last);
  void Chunk(const char type[4], const std::uint8_t* data, std::size_t n);

  AtomicFile& out_;
  std::uint32_t width_;
  std::uint32_t height_;
  std::uint32_t rows_ = 0;
  z_stream_s* z_ = nullptr;
  std::vector<std::uint8_t> row_;
  std::vector<std::uint8_t> idat_;
};

}  // namespace kuprova::cli
