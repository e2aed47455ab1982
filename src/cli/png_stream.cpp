/*
 * Streams a PNG. The constructor writes the signature and IHDR. Each WriteRow adds a filter byte
 * and feeds the row into one deflate stream, and compressed bytes are cut into 64 KiB IDAT chunks
 * as they appear. Finish checks that all height rows arrived, drains the compressor, writes the
 * last short IDAT and then IEND, all in order into the AtomicFile.
 */
#include "cli/png_stream.h"

#include <zlib.h>

#include <cstring>

namespace kuprova::cli {

namespace {

// Every full IDAT chunk holds exactly this many bytes (65536).
constexpr std::size_t kIdatSize = 1 << 16;

// PNG stores its integers big-endian, most significant byte first.
void PutU32(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 24);
  p[1] = static_cast<std::uint8_t>(v >> 16);
  p[2] = static_cast<std::uint8_t>(v >> 8);
  p[3] = static_cast<std::uint8_t>(v);
}

}  // namespace

PngStreamWriter::PngStreamWriter(AtomicFile& out, std::uint32_t width, std::uint32_t height)
    : out_(out), width_(width), height_(height), z_(new z_stream_s{}) {
  // The stream is freed here because the destructor does not run for a constructor that throws.
  if (deflateInit(z_, 6) != Z_OK) {
    delete z_;
    z_ = nullptr;
    throw FileError(out_.path(), "cannot start the PNG compressor");
  }
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out_.Write(kSignature, sizeof kSignature);
  std::uint8_t ihdr[13];
  PutU32(ihdr, width);
  PutU32(ihdr + 4, height);
  ihdr[8] = 8;   // bits per sample
  ihdr[9] = 2;   // RGB
  ihdr[10] = 0;  // deflate
  ihdr[11] = 0;  // adaptive filtering, rows filtered with "none"
  ihdr[12] = 0;  // no interlace
  Chunk("IHDR", ihdr, sizeof ihdr);
  // One filter-type byte plus three bytes per pixel: a width of 100 gives 301 bytes.
  row_.resize(1 + 3 * static_cast<std::size_t>(width));
  idat_.reserve(kIdatSize);
}

PngStreamWriter::~PngStreamWriter() {
  if (z_) {
    deflateEnd(z_);
    delete z_;
  }
}

void PngStreamWriter::WriteRow(const std::uint8_t* rgb) {
  if (rows_ >= height_) throw FileError(out_.path(), "more image rows than the image has");
  row_[0] = 0;  // filter type: none
  std::memcpy(row_.data() + 1, rgb, row_.size() - 1);
  ++rows_;
  Deflate(row_.data(), row_.size(), false);
}

void PngStreamWriter::Finish() {
  if (rows_ != height_) throw FileError(out_.path(), "image rows missing");
  Deflate(nullptr, 0, true);
  if (!idat_.empty()) Chunk("IDAT", idat_.data(), idat_.size());
  idat_.clear();
  Chunk("IEND", nullptr, 0);
}

// The loop runs again while the 16 KiB buffer comes back full. Without finishing, it stops once
// all input is consumed and buf was left with room. When finishing, it stops only at Z_STREAM_END.
void PngStreamWriter::Deflate(const std::uint8_t* data, std::size_t n, bool last) {
  z_->next_in = const_cast<Bytef*>(data);
  z_->avail_in = static_cast<uInt>(n);
  for (;;) {
    std::uint8_t buf[1 << 14];
    z_->next_out = buf;
    z_->avail_out = sizeof buf;
    const int r = deflate(z_, last ? Z_FINISH : Z_NO_FLUSH);
    if (r == Z_STREAM_ERROR) throw FileError(out_.path(), "PNG compression failed");
    const std::size_t produced = sizeof buf - z_->avail_out;
    for (std::size_t i = 0; i < produced;) {
      // Only what fits in the current chunk is taken. For example, with 60000 bytes already
      // buffered and 20000 produced, 5536 bytes complete a chunk and the other 14464 start the
      // next one.
      const std::size_t take = std::min(produced - i, kIdatSize - idat_.size());
      idat_.insert(idat_.end(), buf + i, buf + i + take);
      i += take;
      if (idat_.size() == kIdatSize) {
        Chunk("IDAT", idat_.data(), idat_.size());
        idat_.clear();
      }
    }
    if (last ? r == Z_STREAM_END : (z_->avail_in == 0 && z_->avail_out != 0)) break;
  }
}

void PngStreamWriter::Chunk(const char type[4], const std::uint8_t* data, std::size_t n) {
  std::uint8_t head[8];
  PutU32(head, static_cast<std::uint32_t>(n));
  std::memcpy(head + 4, type, 4);
  out_.Write(head, sizeof head);
  // The CRC covers the chunk type and data but not the length field.
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
  if (n > 0) {
    out_.Write(data, n);
    crc = crc32(crc, data, static_cast<uInt>(n));
  }
  std::uint8_t tail[4];
  PutU32(tail, static_cast<std::uint32_t>(crc));
  out_.Write(tail, sizeof tail);
}

}  // namespace kuprova::cli
