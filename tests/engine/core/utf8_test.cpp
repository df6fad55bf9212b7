#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pa {
namespace {

TEST(Utf8, AcceptsWellFormedTextAndRefusesEveryMalformedKind) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view text;
    bool valid;
  };
  for (const Case& c : {Case{""sv, true}, Case{"totalcoin"sv, true},
                        Case{"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb4"sv, true},
                        Case{"\xf4\x8f\xbf\xbf"sv, true},   // U+10FFFF, the last
                        Case{"a\0b"sv, true},               // a zero is a character too
                        Case{"play\xff"sv, false},          // never a UTF-8 byte
                        Case{"\x80"sv, false},              // a stray continuation
                        Case{"\xc3"sv, false},              // cut short at the end
                        Case{"\xe2\x82x"sv, false},         // cut short in the middle
                        Case{"\xc0\xaf"sv, false},          // overlong '/'
                        Case{"\xe0\x80\xaf"sv, false},      // overlong in three bytes
                        Case{"\xed\xa0\x80"sv, false},      // a surrogate
                        Case{"\xf4\x90\x80\x80"sv, false},  // beyond U+10FFFF
                        Case{"\xf8\x88\x80\x80\x80"sv, false}})
    EXPECT_EQ(is_valid_utf8(c.text), c.valid) << ::testing::PrintToString(std::string(c.text));
}

}  // namespace
}  // namespace pa
