/*
 * Turns a sentence with numbered placeholders into rows of labels and edit boxes, linking labels
 * to boxes as buddies. The caller supplies the boxes through a callback, and this code places and
 * sizes them.
 */
#include "decisions/SentenceLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QVBoxLayout>

QList<QLineEdit*> layOutSentence(QWidget* owner, QVBoxLayout* layout, const QString& sentence,
                                 const std::function<QLineEdit*(int)>& makeBox) {
    static const QRegularExpression boxToken(QStringLiteral("\\{(\\d+)\\}"));
    // Sorted by number, so the result does not depend on where the boxes stand in the sentence. A
    // repeated number would keep only its last box.
    QMap<int, QLineEdit*> boxes;
    int labelNumber = 0;
    // A box that opens a row takes the unit label after it as its buddy.
    QLineEdit* boxWithoutLabel = nullptr;
    const auto addLabel = [&](QHBoxLayout* row, const QString& text) -> QLabel* {
        // Empty stretches use up no label number.
        if (text.isEmpty()) return nullptr;
        auto* label = new QLabel(text, owner);
        label->setObjectName(QStringLiteral("Label%1").arg(++labelNumber));
        row->addWidget(label);
        if (boxWithoutLabel) label->setBuddy(boxWithoutLabel);
        boxWithoutLabel = nullptr;
        return label;
    };
    for (const QString& line : sentence.split(QLatin1Char('\n'))) {
        auto* row = new QHBoxLayout;
        QLabel* lastLabel = nullptr;
        qsizetype pos = 0;
        for (const QRegularExpressionMatch& m : boxToken.globalMatch(line)) {
            if (QLabel* l = addLabel(row, line.mid(pos, m.capturedStart() - pos))) lastLabel = l;
            const int n = m.captured(1).toInt();
            QLineEdit* box = makeBox(n);
            box->setFixedWidth(80);
            box->setAlignment(Qt::AlignRight);
            row->addWidget(box);
            // A label between two boxes ends up with the one after it, because this call replaces
            // the buddy set in addLabel.
            if (lastLabel)
                lastLabel->setBuddy(box);
            else
                boxWithoutLabel = box;
            lastLabel = nullptr;
            boxes.insert(n, box);
            pos = m.capturedEnd();
        }
        // Adds the text after the last box, or the whole line when it has no box.
        addLabel(row, line.mid(pos));
        row->addStretch();
        layout->addLayout(row);
    }
    return boxes.values();
}
