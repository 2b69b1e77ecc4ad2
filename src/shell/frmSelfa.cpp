/*
 * Offers the analysis topics as tick boxes plus a choice between two report styles, and hands both
 * to a callback on OK. The topic list from AnalysisTopics sets the order of the boxes, and chosen
 * relies on that same order to turn ticks back into topic ids. The callback's result decides
 * whether the dialog closes.
 */
#include "shell/frmSelfa.h"

#include "shell/ReportStyleParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A box that only shows that its part always runs: greyed, ticked and left out of the choice.
QCheckBox* alwaysBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    box->setEnabled(false);
    return box;
}

} // namespace

frmSelfa::frmSelfa(Runner run, bool slidesWanted, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), run_(std::move(run)) {
    setObjectName("frmSelfa");
    setWindowTitle(QStringLiteral("自定义分析"));
    setModal(true);

    auto* grid = new QGridLayout;
    const QList<AnalysisTopic>& all = AnalysisTopics::all();
    QList<QCheckBox*> boxes{alwaysBox(this, "Check1", all.first().text)};
    // Starts at 1 because topic 0 already has its greyed box. So topics_[i] belongs to all[i + 1],
    // a shift that chosen must repeat.
    for (int i = 1; i < all.size(); ++i) {
        auto* box = new QCheckBox(all[i].text, this);
        box->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        topics_.append(box);
        boxes.append(box);
    }
    boxes.append(alwaysBox(this, "Check12", QStringLiteral("综合分析")));
    // Two columns of six, top to bottom.
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes[i], i % 6, i / 6);

    const StyleOptions style = addStyleOptions(this, QStringLiteral("自定义文字分析"),
                                               QStringLiteral("自定义图文分析"), Qt::Horizontal);
    QGroupBox* frame = style.frame;
    optSingle_ = style.first;
    optMulti_ = style.second;
    optMulti_->setEnabled(!slidesWanted);

    QHBoxLayout* buttons = addConfirmButtons(this, [this] { confirm(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

// The enabled test makes the answer false whenever slides are wanted, even if the button were
// checked.
bool frmSelfa::textAndChart() const {
    return optMulti_->isChecked() && optMulti_->isEnabled();
}

// Holds just the optional topics; with no box ticked the set is empty and is still passed to the
// runner.
QSet<TopicId> frmSelfa::chosen() const {
    QSet<TopicId> set;
    const QList<AnalysisTopic>& all = AnalysisTopics::all();
    for (int i = 0; i < topics_.size(); ++i)
        if (topics_[i]->checkState() == Qt::Checked) set.insert(all[i + 1].id);
    return set;
}

// An empty runner counts as success and closes the dialog. When the runner returns false, the
// ticks stay as they are for another try.
void frmSelfa::confirm() {
    if (!run_ || run_(textAndChart(), chosen())) accept();
}
