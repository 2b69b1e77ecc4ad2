/*
 * Installs Qt's Chinese translation on the running application, looks up a sample of Qt's own
 * texts through it and then takes it out again. The translator serves the whole application, so
 * leaving it installed would change the texts that later tests in the same process see.
 */
#include "widgets/QtTranslation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The context and the English text together form the lookup key, so both must match Qt's own
// spelling, including the & of a shortcut.
struct Text {
    const char* context;
    const char* english;
};

// Texts users met in English: the open-file dialog's tool buttons, views and column headers, and the
// context menu of a text box.
const Text QtTexts[] = {
    {"QFileDialog", "Back"},
    {"QFileDialog", "Parent Directory"},
    {"QFileDialog", "Detail View"},
    {"QFileDialog", "List View"},
    {"QFileSystemModel", "Name"},
    {"QFileSystemModel", "Size"},
    {"QFileSystemModel", "Date Modified"},
    {"QLineEdit", "&Copy"},
    {"QLineEdit", "Select All"},
    {"QPlatformTheme", "Cancel"},
};

} // namespace

TEST(QtTranslation, QtsOwnDialogsAndMenusSpeakChinese) {
    QTranslator* translator = installQtChineseTranslation(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translation is not installed (qt6-translations-l10n)";
    for (const Text& t : QtTexts) {
        const QString shown = QCoreApplication::translate(t.context, t.english);
        // A lookup that finds nothing returns the English text itself, so a difference proves that
        // an entry was found.
        EXPECT_NE(shown, QString::fromLatin1(t.english)) << t.context << " " << t.english;
        EXPECT_TRUE(std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.unicode() >= 0x4E00; }))
            << t.context << " " << t.english << ": " << shown.toStdString();
    }
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Back"), "Back");
}
