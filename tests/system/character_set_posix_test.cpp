/*
 * Checks that UseUtf8CharacterType gives the process a UTF-8 character type whatever LC_ALL,
 * LC_CTYPE and LANG held before. The values of one Environment row go into the real environment,
 * the function runs, and only then does setlocale read the variables. Rows marked kept must come
 * through with LC_ALL untouched; the others must end with C.UTF-8 there. Environment and locale
 * belong to the whole process, so the fixture clears the variables before a test and resets the
 * locale after it.
 */
#include "character_set.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string>

namespace {

// The locale variables of one start of the program; null where the variable is not set.
struct Environment {
    const char* what;
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    // Whether the environment already gives a UTF-8 character type, so it must be left alone.
    bool kept;
};

void PrintTo(const Environment& e, std::ostream* out) {
    *out << e.what;
}

// Makes a null from getenv or from a row printable and comparable, since a std::string cannot be
// built from null.
std::string Value(const char* variable) {
    return variable != nullptr ? variable : "(unset)";
}

void SetOrUnset(const char* name, const char* value) {
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

class CharacterSet : public testing::TestWithParam<Environment> {
protected:
    void SetUp() override {
        // LC_MESSAGES and LC_NUMERIC are cleared too, because setlocale(LC_ALL, "") consults every
        // category and fails if one names a locale the system lacks.
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG", "LC_MESSAGES", "LC_NUMERIC"})
            unsetenv(name);
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(CharacterSet, IsUtf8OnceTheApplicationReadsTheEnvironment) {
    const Environment& e = GetParam();
    SetOrUnset("LC_ALL", e.lc_all);
    SetOrUnset("LC_CTYPE", e.lc_ctype);
    SetOrUnset("LANG", e.lang);

    // Must come before setlocale, which reads the variables only at the moment it is called.
    UseUtf8CharacterType();
    // What the application object does when it is made.
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");

    EXPECT_EQ(Value(std::getenv("LC_ALL")), e.kept ? Value(e.lc_all) : "C.UTF-8");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, CharacterSet,
    testing::Values(Environment{"NoLocaleVariables", nullptr, nullptr, nullptr, false},
                    Environment{"LangC", nullptr, nullptr, "C", false},
                    Environment{"LcAllPosixOverUtf8Lang", "POSIX", nullptr, "C.UTF-8", false},
                    Environment{"MissingUtf8Locale", nullptr, nullptr, "xx_XX.UTF-8", false},
                    Environment{"Utf8CharacterTypeAlone", nullptr, "C.UTF-8", nullptr, true},
                    Environment{"Utf8Lang", nullptr, nullptr, "C.utf8", true},
                    Environment{"Utf8LcAll", "C.UTF-8", nullptr, "C", true}),
    [](const testing::TestParamInfo<Environment>& info) { return info.param.what; });

} // namespace
