#pragma once

#include "decisions/DecisionModel.h"
#include "decisions/InputCheck.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The decision models whose solution is one text: the five costs of single capital sources, the weighted
// average cost of capital and the five cost variances. Each is data: its window's sentence, its check,
// its solution lines and the computation of its results.
struct TextModel {
    enum class Check { AllEmptyFirst, BoxByBox };

    QString name;     // the window's object name
    QString caption;  // the window's caption; also the title of the written document
    DecisionModel model = DecisionModel::LongLoanCost; // the wiring's name for it (every model sets its own)
    QString sentence; // the window's problem sentence: "{n}" is box n, '\n' starts a new line
    int boxCount = 0;
    QString exitCaption; // the captions keep their blanks, which differ between windows
    Check check = Check::AllEmptyFirst;
    CheckMessages messages;
    QString failureText;
    QString failureTitle;
    QStringList solution;        // lines of the worked solution (fillSolutionLine placeholders)
    bool breakAfterLast = false; // the variance texts end with a carriage return too
    // The results, formatted, from the figures of the boxes; throws ComputationFailure.
    std::function<QStringList(const std::vector<double>&)> results;
};

const std::vector<TextModel>& textModels();
// The model of a window name, or nullptr.
const TextModel* findTextModel(const QString& name);

// The check of the model's boxes; nothing when every figure is accepted.
std::optional<InputRefusal> checkTextModelInputs(const TextModel& model, const QStringList& boxes);

// The worked solution for the typed boxes (lines joined by carriage returns), or nothing when a
// computation fails (a zero divisor or an overflow).
std::optional<QString> composeTextSolution(const TextModel& model, const QStringList& boxes);
