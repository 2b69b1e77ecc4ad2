#pragma once

#include <QList>
#include <QString>

// The text formats of the conclusion slides: title 44 points, text 18 points, Latin and other scripts in
// "Times New Roman", East Asian text in "宋体", nothing bold, italic, underlined, shadowed or embossed;
// the title left-aligned in the template's title colour, the text in its text colour and alignment.
struct SlideTextFormat {
    QString latinFont;
    QString eastAsianFont;
    double size;
    bool leftAligned;
};
inline const SlideTextFormat kSlideTitleFormat{QStringLiteral("Times New Roman"), QStringLiteral("宋体"), 44,
                                               true};
inline const SlideTextFormat kSlideTextFormat{QStringLiteral("Times New Roman"), QStringLiteral("宋体"), 18,
                                              false};

// A presentation of title-and-text slides on the program's own template, numbered from 1.
class SlideDeck {
  public:
    struct Slide {
        QString title;
        QString text;
    };

    // Inserts an empty title-and-text slide at a position; a position past the end appends. Gives the
    // slide's actual position.
    int insertSlide(int position);
    int slideCount() const { return int(slides_.size()); }
    const Slide& slide(int position) const;
    void setTitle(int position, const QString& title);
    void setText(int position, const QString& text);

  private:
    Slide& at(int position);
    QList<Slide> slides_;
};
