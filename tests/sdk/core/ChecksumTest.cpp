/*
 * Compares checksums of a text and of a file with the same bytes against a known value.
 */
#include <roriruveru/core/Checksum.hpp>

#include <roriruveru/core/Exception.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

namespace {

// Measure files written by other tools carry CRC-32 checksums; ours must read alike.
TEST(Checksum, isTheCrc32OfTheBytesInUpperCaseHex) {
  EXPECT_EQ(vantora::checksumOf("123456789"), "CBF43926");
  // No bytes give zero, still padded to eight digits.
  EXPECT_EQ(vantora::checksumOf(""), "00000000");

  const auto file = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("checksum-%%%%%%.txt");
  {
    // The inner block closes the stream, so the bytes are on disk before they are read.
    boost::filesystem::ofstream out(file, std::ios::binary);
    out << "123456789";
  }
  EXPECT_EQ(vantora::checksum(file), "CBF43926");
  boost::filesystem::remove(file);
  // A missing file must throw, not pass for an empty one.
  EXPECT_THROW(vantora::checksum(file), vantora::Exception);
}

}  // namespace
