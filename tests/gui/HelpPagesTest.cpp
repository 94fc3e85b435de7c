// HelpPagesTest.cpp - the help pages beside the program: every page that a help id names exists
// in both languages, and every link between the pages leads to a page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/base/Unicode.h"
#include "core/messages/MessageCatalogue.h"
#include "viewer/QtText.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;

// Help pages are looked up beside the built program, under the folder the build sets as
// QVRNX_BIN_DIR.
const QString kBin = QString::fromUtf8(QVRNX_BIN_DIR);

TEST(HelpPagesTest, EveryHelpIdNamesAPageInBothLanguages) {
    // Each of these catalogue ids holds a help page path relative to kBin.
    const int ids[] = {21000, 21001, 21002, 21003, 21004, 21005, 21006, 21007, 21008, 36000, 36001};
    for (int language : {1033, 1041}) {
        const auto catalogue =
            MessageCatalogue::Load("QVK7TRC1", language, Utf8ToUtf16(QVRNX_BIN_DIR));
        ASSERT_NE(catalogue, nullptr);
        for (int id : ids) {
            const QString page = ToQString(catalogue->Text(id));
            // The language code selects the folder: 1041 pages must lie under Help/ja/, and 1033
            // pages under Help/en/.
            EXPECT_TRUE(page.startsWith(language == 1041 ? u"Help/ja/"_s : u"Help/en/"_s)) << id;
            EXPECT_TRUE(QFile::exists(kBin + u'/' + page)) << page.toStdString();
        }
    }
}

TEST(HelpPagesTest, BothLanguagesHaveTheSamePagesAndEveryLinkLeadsToOne) {
    // Both lists are sorted by name, so comparing them checks the same file names in both
    // languages, not merely the same count.
    const QStringList english = QDir(kBin + u"/Help/en"_s).entryList(QDir::Files, QDir::Name);
    const QStringList japanese = QDir(kBin + u"/Help/ja"_s).entryList(QDir::Files, QDir::Name);
    ASSERT_GE(english.size(), 8);
    EXPECT_EQ(english, japanese);
    // The capture stops at a quote or a '#', so a link such as "page.html#part" is checked as
    // "page.html". A link that is only "#part" does not match and is not checked.
    const QRegularExpression link(u"(?:href|src)=\"([^\"#]+)"_s);
    for (const char* language : {"en", "ja"}) {
        const QString folder = kBin + u"/Help/"_s + QString::fromLatin1(language);
        for (const QString& name : QDir(folder).entryList({u"*.html"_s}, QDir::Files)) {
            QFile page(folder + u'/' + name);
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(page.readAll());
            // Every page must declare UTF-8, which matches how the text was decoded just above.
            EXPECT_TRUE(text.contains(u"<meta charset=\"utf-8\">"_s)) << name.toStdString();
            for (auto match = link.globalMatch(text); match.hasNext();) {
                const QString target = match.next().captured(1);
                EXPECT_TRUE(QFile::exists(folder + u'/' + target))
                    << language << "/" << name.toStdString() << " -> " << target.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace qvrnx
