// SPDX-License-Identifier: MIT
// Whole numbers as the game reads them from files and edit boxes.

// own
#include "files/number_text.h"
#include "platform/run_time_error.h"

// GoogleTest
#include <gtest/gtest.h>

namespace kelmo {
namespace {

struct Accepted {
    const char* text;
    std::int32_t value;
};

class AcceptedNumber : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedNumber, Converts) {
    EXPECT_EQ(parseInteger(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedNumber,
    ::testing::Values(Accepted{"0", 0}, Accepted{"7", 7}, Accepted{"007", 7}, Accepted{"-5", -5},
                      Accepted{"+12", 12}, Accepted{"   42", 42}, Accepted{"  -3", -3},
                      Accepted{"$1F", 31}, Accepted{"$1f", 31}, Accepted{"x10", 16},
                      Accepted{"X10", 16}, Accepted{"0x10", 16}, Accepted{"0XfF", 255},
                      Accepted{"-$10", -16}, Accepted{"$FFFFFFFF", -1},
                      Accepted{"$80000000", INT32_MIN}, Accepted{"2147483647", INT32_MAX},
                      Accepted{"-2147483648", INT32_MIN}, Accepted{"00000000000000000000001", 1}));

class RefusedNumber : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedNumber, FailsWithTheConversionMessage) {
    const std::string text = GetParam();
    EXPECT_FALSE(parseInteger(text).has_value()) << '"' << text << '"';
    try {
        StrToInt(text);
        FAIL() << "no error for \"" << text << '"';
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), "'" + text + "' は整数ではありません");
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusedNumber,
                         ::testing::Values("", " ", "12 ", "\t12", "1 2", "+", "-", "$", "0x", "x",
                                           "12a", "1.5", "2147483648", "-2147483649", "$100000000",
                                           "0x-1", "--1", "+-1", "１２"));

TEST(ErrorBoxText, EndsWithAFullStopUnlessAParenthesisClosesIt) {
    EXPECT_EQ(errorBoxText("ファイルが見つかりません"), "ファイルが見つかりません.");
    EXPECT_EQ(errorBoxText("I/O エラー (28)"), "I/O エラー (28)");
}

} // namespace
} // namespace kelmo
