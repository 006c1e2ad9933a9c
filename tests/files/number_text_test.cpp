// SPDX-License-Identifier: MIT
// Whole numbers as the game reads them from files and edit boxes.

// own
#include "files/number_text.h"
#include "core/run_time_error.h"

// GoogleTest
#include <gtest/gtest.h>

// std
#include <ostream>

namespace kelmo {
namespace {

// Checks how text becomes a whole number and what the player is told when it does not.
// parseInteger reports a failure as an empty result, StrToInt throws a ConversionError for the
// same text, and that error builds the message with the text escaped and shortened. The tables
// pair each input with its value or message, and the last test covers the full stop that the error
// box adds.
struct Accepted {
    const char* text;
    std::int32_t value;
};

// GoogleTest finds this by argument-dependent lookup; the quotes keep leading spaces visible in
// its output.
void PrintTo(const Accepted& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class AcceptedNumber : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedNumber, Converts) {
    EXPECT_EQ(parseInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hexadecimal may fill all 32 bits and is then read as signed, so $FFFFFFFF gives -1. A decimal
// must fit the signed range, and leading zeros do not count towards a length limit.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedNumber,
    ::testing::Values(Accepted{"0", 0}, Accepted{"7", 7}, Accepted{"007", 7}, Accepted{"-5", -5},
                      Accepted{"+12", 12}, Accepted{"   42", 42}, Accepted{"  -3", -3},
                      Accepted{"$1F", 31}, Accepted{"$1f", 31}, Accepted{"x10", 16},
                      Accepted{"X10", 16}, Accepted{"0x10", 16}, Accepted{"0XfF", 255},
                      Accepted{"-$10", -16}, Accepted{"$FFFFFFFF", -1},
                      Accepted{"$80000000", INT32_MIN}, Accepted{"2147483647", INT32_MAX},
                      Accepted{"-2147483648", INT32_MIN}, Accepted{"00000000000000000000001", 1}));

// Spaces are accepted before a number but not after it, a sign or prefix needs digits behind it,
// and a sign may not follow a prefix. Full-width digits are refused too.
class RefusedNumber : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedNumber, FailsWithTheConversionMessage) {
    const std::string text = GetParam();
    EXPECT_FALSE(parseInteger(text).has_value()) << '"' << text << '"';
    try {
        StrToInt(text);
        // FAIL returns from the test, so a missing exception cannot pass unnoticed.
        FAIL() << "no error for \"" << text << '"';
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), "'" + text + "' は整数ではありません");
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusedNumber,
                         ::testing::Values("", " ", "12 ", "1 2", "+", "-", "$", "0x", "x", "12a",
                                           "1.5", "2147483648", "-2147483649", "$100000000", "0x-1",
                                           "--1", "+-1", "１２"));

// The text is a std::string because one case holds a zero byte, which would end a C string early.
struct Shown {
    std::string text;
    std::string message;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << ::testing::PrintToString(shown.text);
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string refused(const std::string& shown) {
    return "'" + shown + "' は整数ではありません";
}

class ConversionMessage : public ::testing::TestWithParam<Shown> {};

// A line of a binary file must not put raw bytes into the error box, nor a huge line all of its
// text: control bytes and bytes that are no UTF-8 are escaped, and the text stops after 40
// characters.
TEST_P(ConversionMessage, ShowsTheTextEscapedAndShortened) {
    EXPECT_EQ(ConversionError(GetParam().text).what(), GetParam().message);
}

// The limit counts characters of the input, not bytes or escaped output: 1000 control bytes show
// 40 escapes, 160 characters in all, and a three-byte character may be the fortieth. Exactly 40
// characters get no ellipsis. The bytes C2 85 are valid UTF-8 but encode a control character, so
// they are escaped as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConversionMessage,
    ::testing::Values(Shown{"\t12", refused("\\x0912")},
                      Shown{std::string("\0\x01\x41\x42\x7F", 5), refused("\\x00\\x01AB\\x7F")},
                      Shown{"\x93\xFA\x82\xA0", refused("\\x93\\xFA\\x82\\xA0")},
                      Shown{"\xC2\x85", refused("\\xC2\\x85")},
                      Shown{"\xE3\x81", refused("\\xE3\\x81")}, Shown{"１２ é", refused("１２ é")},
                      Shown{std::string(40, '7'), refused(std::string(40, '7'))},
                      Shown{std::string(41, '7'), refused(std::string(40, '7') + "…")},
                      Shown{std::string(1000, '\x01'), refused(repeated("\\x01", 40) + "…")},
                      Shown{std::string(39, 'a') + "五六", refused(std::string(39, 'a') + "五…")}));

TEST(ErrorBoxText, EndsWithAFullStopUnlessAParenthesisClosesIt) {
    EXPECT_EQ(errorBoxText("ファイルが見つかりません"), "ファイルが見つかりません.");
    EXPECT_EQ(errorBoxText("I/O エラー (28)"), "I/O エラー (28)");
}

} // namespace
} // namespace kelmo
