#pragma once

#include "common/AnalysisTopic.h"

#include <QDialog>
#include <QSet>
#include <functional>

class QCheckBox;
class QRadioButton;

// "自定义分析": the topics of one analysis document, as a text report or a text-and-chart report. The profit
// section and the overall evaluation always run (their boxes are greyed and ticked); a topic counts only
// when its box is ticked. With slides to be made ("生成PPT") the text-and-chart choice is not offered, so
// slides come only from runs over all topics. OK runs the choice and closes the dialog unless the runner
// asks to keep it open (the data check stopped the run).
class frmSelfa : public QDialog {
    Q_OBJECT
  public:
    // Runs the chosen topics (textAndChart: the combined report); returns false to keep the dialog open.
    using Runner = std::function<bool(bool textAndChart, const QSet<TopicId>& chosen)>;

    frmSelfa(Runner run, bool slidesWanted, QWidget* parent = nullptr);

    bool textAndChart() const;
    QSet<TopicId> chosen() const;

  private:
    void confirm();

    Runner run_;
    QList<QCheckBox*> topics_; // Check2 to Check11, topic order from 获利分析
    QRadioButton* optSingle_;
    QRadioButton* optMulti_;
};
