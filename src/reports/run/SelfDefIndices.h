#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// A stored self-defined index: a numerator statement item over a denominator statement item.
struct SelfDefIndex {
    QString name;
    QString numeTable; // "资产负债表", "利润表" or "现金流量表"
    QString numeAcct;  // a column of that statement
    QString denoTable;
    QString denoAcct;

    // The label of its table or sheet row: the number it is shown under, "、" and the name.
    QString label(int shownNumber) const {
        return QString::number(shownNumber) + QStringLiteral("、") + name;
    }
};

// The stored self-defined indices as one run sees them: every stored row read once, when the run first asks,
// however many sections, grids and frames of the run ask again.
class RunSelfDefIndices {
  public:
    explicit RunSelfDefIndices(Database& db) : db_(db) {}

    // The indices of every topic, in the order they were stored.
    const QList<SelfDefIndex>& all();
    // Those stored under a topic text (its `index_type`), in the same order.
    QList<SelfDefIndex> ofTopic(const QString& topicText);

  private:
    Database& db_;
    void read();

    std::optional<QList<SelfDefIndex>> all_;
    QStringList topicTexts_; // each index's `index_type`, in the same order
};
