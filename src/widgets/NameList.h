#pragma once

#include <QComboBox>

// A drop-down list of names (units, tables) whose box does not grow with its longest name, so that a
// window holding it fits the screen whatever the names are. The box keeps room for a number of
// characters; a longer current name is shown cut short with "…", while its list (as wide as the longest
// name, within the screen) and the box's tooltip show the name whole.
class NameList : public QComboBox {
    Q_OBJECT
  public:
    // Room for about this many Latin characters (half as many Chinese ones) in the box.
    static constexpr int VisibleCharacters = 30;

    explicit NameList(QWidget* parent = nullptr);

    // The text the box shows for its current entry at its present width.
    QString shownText() const;

    // The tooltip that shows a name whole and as typed.
    static QString toolTipFor(const QString& name);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString elided(const QString& text) const;
};
