#pragma once

#include <QByteArray>

// The fixed parts of every .docx this program writes: content types, package relations, styles with the
// document defaults (宋体 for East Asian text, 10.5 points), settings, and the A4 page.
namespace docx {
QByteArray contentTypes(bool withHeader);
// moreStyles: <w:style> elements of the document's own, after the defaults.
QByteArray styles(const QByteArray& moreStyles = {});
QByteArray settings();
QByteArray coreProperties();
QByteArray appProperties();
// The section properties of the body: A4 with Word's default margins, and the header when there is one.
QString sectionProperties(bool withHeader);

// Page text width in twips: A4 (11906) less Word's default left and right margins (1800 each).
constexpr int kTextWidthTwips = 11906 - 2 * 1800;
// How far a centred table may reach into each side margin (keeping half an inch of paper).
constexpr int kMarginAllowanceTwips = 1800 - 720;
} // namespace docx
