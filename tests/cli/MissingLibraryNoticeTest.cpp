// MissingLibraryNoticeTest.cpp - the notice for a missing message library in each language.
#include "cli/MissingLibraryNotice.h"

#include <gtest/gtest.h>

namespace qvrnx {
namespace {

struct NoticeCase {
    int language;
    const char* fileName;
    std::u16string expected;
};

class MissingLibraryNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(MissingLibraryNoticeTest, NamesTheLibraryInTheUsersLanguage) {
    const NoticeCase& c = GetParam();
    EXPECT_EQ(MissingLibraryNotice(c.language, c.fileName), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MissingLibraryNoticeTest,
    ::testing::Values(NoticeCase{1041, "QVK7TRC2.so", u"ファイル(QVK7TRC2.so)が見つかりません。"},
                      NoticeCase{1033, "QVK7TRC2.so", u"QVK7TRC2.so not found!"},
                      NoticeCase{1033, "QVK7TRC3.so", u"QVK7TRC3.so not found!"},
                      // The command fails, so every other language is told in English.
                      NoticeCase{0, "QVK7TRC2.so", u"QVK7TRC2.so not found!"},
                      NoticeCase{1036, "QVK7TRC2.so", u"QVK7TRC2.so not found!"},
                      NoticeCase{2057, "QVK7TRC2.so", u"QVK7TRC2.so not found!"}));

}  // namespace
}  // namespace qvrnx
