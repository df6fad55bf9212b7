// The line reader: lines, single characters, block reads and its errors.
#include <gtest/gtest.h>

#include "game/bubbles/FastStringReader.h"

namespace pa {
namespace {

// An empty line is an empty string and the end is nullopt, so a loop must test for nullopt and not
// for emptiness. An empty text has no line at all.
TEST(FastStringReader, LinesIncludingAnEmptyOne) {
  FastStringReader reader(u"a\n\nb");
  EXPECT_EQ(reader.ReadLine(), u"a");
  EXPECT_EQ(reader.ReadLine(), u"");
  EXPECT_EQ(reader.ReadLine(), u"b");
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  FastStringReader empty(u"");
  EXPECT_EQ(empty.ReadLine(), std::nullopt);
}

TEST(FastStringReader, CrLfIsOneLineEndAndALoneCrIsOne) {
  FastStringReader reader(u"a\r\nb\rc\n\rd");
  EXPECT_EQ(reader.ReadLine(), u"a");
  EXPECT_EQ(reader.ReadLine(), u"b");
  EXPECT_EQ(reader.ReadLine(), u"c");
  EXPECT_EQ(reader.ReadLine(), u"");  // "\n" then "\r": two ends
  EXPECT_EQ(reader.ReadLine(), u"d");
}

// Peek leaves the position alone, so only Read uses up the character. At the end both give -1,
// while ReadToEnd gives an empty string and no error.
TEST(FastStringReader, PeekAndReadAtTheEnd) {
  FastStringReader reader(u"x");
  EXPECT_EQ(reader.Peek(), 'x');
  EXPECT_EQ(reader.Peek(), 'x');
  EXPECT_EQ(reader.Read(), 'x');
  EXPECT_EQ(reader.Peek(), -1);
  EXPECT_EQ(reader.Read(), -1);
  EXPECT_EQ(reader.ReadToEnd(), u"");
}

TEST(FastStringReader, BlockReadStopsAtTheEnd) {
  FastStringReader reader(u"hello");
  std::vector<char16_t> buffer(8, u'.');
  // The arguments are the first buffer index and the most characters to copy: "hel" goes to 1 to
  // 3. The next call asks for four, gets the remaining "lo" and returns 2.
  EXPECT_EQ(reader.Read(&buffer, 1, 3), 3);
  EXPECT_EQ(reader.Read(&buffer, 4, 4), 2);
  // The dots left over show that nothing outside the copied range was written.
  EXPECT_EQ(std::u16string(buffer.begin(), buffer.end()), u".hello..");
  EXPECT_EQ(reader.Read(&buffer, 0, 4), 0);
}

TEST(FastStringReader, BlockReadArgumentErrorsInOrder) {
  FastStringReader reader(u"hello");
  std::vector<char16_t> buffer(4);
  EXPECT_THROW(reader.Read(nullptr, 0, 1), ArgumentNullError);
  // Called again because EXPECT_THROW does not hand over the exception, and the parameter name has
  // to be checked.
  try {
    reader.Read(nullptr, 0, 1);
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.paramName, "buffer");
  }
  // 2 + 3 is beyond the buffer's four places. A range that does not fit is a different error from
  // the negative values below.
  EXPECT_THROW(reader.Read(&buffer, 2, 3), std::invalid_argument);
  EXPECT_THROW(reader.Read(&buffer, -1, 2), std::out_of_range);
  EXPECT_THROW(reader.Read(&buffer, 0, -1), std::out_of_range);
  reader.Close();
  // The buffer is null here too, so this shows that the closed state is checked before the
  // arguments.
  EXPECT_THROW(reader.Read(nullptr, 0, 1), ObjectDisposedError);
}

TEST(FastStringReader, EveryReadOnAClosedReaderFails) {
  FastStringReader reader(u"text");
  reader.Close();
  std::vector<char16_t> buffer(4);
  // All five ways of reading are listed, so each must make its own check for a closed reader.
  const std::function<void()> reads[] = {
      [&] { reader.Peek(); },
      [&] { reader.Read(); },
      [&] { reader.ReadLine(); },
      [&] { reader.ReadToEnd(); },
      [&] { reader.Read(&buffer, 0, 1); },
  };
  for (const auto& read : reads) {
    try {
      read();
      // Without this, a read that returned normally would skip the catch block and pass unnoticed.
      ADD_FAILURE() << "a read on a closed reader succeeded";
    } catch (const ObjectDisposedError& e) {
      // The reported name differs from the class name, and the message is built with it.
      EXPECT_EQ(e.objectName, "MyStringReader");
      EXPECT_STREQ(e.what(), "Cannot read from a closed MyStringReader");
    }
  }
}

}  // namespace
}  // namespace pa
