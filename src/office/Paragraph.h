#pragma once

#include "office/Picture.h"
#include "office/TextFormat.h"

#include <QList>
#include <QString>
#include <optional>

// One paragraph of a document: runs of formatted text and inline pictures, its paragraph format and the
// format of its paragraph mark, which text appended at its end takes. Formatting calls act on the whole
// paragraph as a Word range over it does: every run and the mark.
class Paragraph {
  public:
    struct Run {
        RunFormat format;
        QString text;                   // may hold tab characters
        std::optional<Picture> picture; // a picture run has no text
    };

    explicit Paragraph(const ParagraphFormat& format = {}, const RunFormat& mark = {});

    const QList<Run>& runs() const { return runs_; }
    QString text() const; // the text of all runs, pictures left out
    QList<Picture> pictures() const;
    bool isEmpty() const { return runs_.isEmpty(); }

    const ParagraphFormat& format() const { return format_; }
    const RunFormat& markFormat() const { return mark_; }
    Alignment alignment() const { return format_.alignment; }
    // The format of the paragraph's text when all runs share it; else the mark's.
    RunFormat uniformFormat() const;

    void setFontName(const QString& name);
    void setFontSize(double points);
    void setBold(bool bold);
    // Word's bold toggle (9999998): bold goes off when the whole paragraph is bold, on otherwise.
    void toggleBold();
    void setAlignment(Alignment alignment);
    void setLineSpacing(std::optional<LineSpacing> spacing);
    void setKeepWithNext(bool keep);
    void setKeepLinesTogether(bool keep);

    // Text without paragraph marks, in the mark's format (Document splits marks out).
    void appendText(const QString& text);
    void appendPicture(const Picture& picture);

  private:
    template <typename F> void forEachFormat(F f);

    ParagraphFormat format_;
    RunFormat mark_;
    QList<Run> runs_;
};
