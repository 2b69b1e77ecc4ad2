// A name or other input is shown as typed wherever the shared window parts show it: a message box and a name
// list's tooltip take no markup, whatever characters the name holds.
#include "support/ShownMessageBoxes.h"
#include "widgets/NameList.h"
#include "widgets/QtMessageService.h"

#include <QTextDocument>
#include <gtest/gtest.h>
#include <random>

namespace {

// Names a user may type that a rich-text reader would take for markup, entities or tags.
QStringList typedNames() {
    QStringList names{
        QStringLiteral("<b>粗</b>&amp;"),
        QStringLiteral("A&B 公司"),
        QStringLiteral("<i>斜体</i>  两个空格"),
        QStringLiteral("1 < 2 > 0"),
        QStringLiteral("&lt;script&gt;"),
        QStringLiteral("<img src=\"x\">图"),
        QStringLiteral("<br>北方<p>重工"),
        QStringLiteral("<qt>集团"),
    };
    // Generated ones of such pieces, with a fixed seed so that a failure can be repeated.
    const char* const pieces[] = {"<b>", "</b>", "<i>", "&amp;", "&lt;", "&", "<", ">", "粗", "公司", " ",
                                  "  ", "<br>", "<font color=red>", "</font>", "&#65;", "\"", "'", "A", "1"};
    std::mt19937 random(5407);
    std::uniform_int_distribution<int> length(1, 7);
    std::uniform_int_distribution<int> piece(0, int(std::size(pieces)) - 1);
    for (int n = 0; n < 60; ++n) {
        QString name;
        for (int k = length(random); k > 0; --k)
            name += QString::fromUtf8(pieces[piece(random)]);
        names.append(name);
    }
    return names;
}

// What a tooltip shows of its text: Qt reads a text that looks like markup as rich text.
QString tooltipShows(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

TEST(NamesAsTyped, AMessageBoxShowsItsTextAsPlainText) {
    QtMessageService messages;
    for (const QString& name : typedNames()) {
        SCOPED_TRACE("seed 5407, name: " + name.toStdString());
        const QString text = QStringLiteral("由于") + name + QStringLiteral("没有数据，\n无法进行分析！");
        const QList<ShownMessageBox> shown = messageBoxesShownBy([&] {
            messages.error(text, QStringLiteral("分析"));
            EXPECT_TRUE(messages.ask(name + QStringLiteral("数据删除？"), QStringLiteral("删除数据")));
        });
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[1].text, name + QStringLiteral("数据删除？"));
        for (const ShownMessageBox& box : shown) {
            EXPECT_EQ(box.format, Qt::PlainText);
            EXPECT_EQ(box.labelFormat, Qt::PlainText);
            EXPECT_EQ(box.labelText, box.text);
        }
    }
}

TEST(NamesAsTyped, ANameListsTooltipShowsTheNameAsTyped) {
    NameList list;
    const QStringList names = typedNames();
    list.addItems(names);
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE("seed 5407, name: " + names[i].toStdString());
        list.setCurrentIndex(i);
        EXPECT_EQ(list.currentText(), names[i]);
        EXPECT_EQ(tooltipShows(list.toolTip()), names[i]) << list.toolTip().toStdString();
    }
    // A name without anything like markup is its own tooltip.
    list.addItem(QStringLiteral("1 演示公司"));
    list.setCurrentIndex(list.count() - 1);
    EXPECT_EQ(list.toolTip(), QStringLiteral("1 演示公司"));
}

} // namespace
