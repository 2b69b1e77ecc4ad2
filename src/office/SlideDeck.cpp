/*
 * Slides sit in a list indexed from 0 while callers count from 1; reads and both setters go
 * through at(), which throws outside the deck, whereas insertSlide() accepts positions past the
 * end.
 */
#include "office/SlideDeck.h"

#include "office/OfficeError.h"

int SlideDeck::insertSlide(int position) {
    if (position < 1) throw OfficeError("slide positions start at 1");
    // With 3 slides, position 9 becomes 4, list index 3.
    const int at = std::min(position, slideCount() + 1);
    slides_.insert(at - 1, Slide{});
    return at;
}

SlideDeck::Slide& SlideDeck::at(int position) {
    if (position < 1 || position > slideCount())
        throw OfficeError("the presentation has no slide " + std::to_string(position));
    return slides_[position - 1];
}

const SlideDeck::Slide& SlideDeck::slide(int position) const {
    return const_cast<SlideDeck*>(this)->at(position);
}

void SlideDeck::setTitle(int position, const QString& title) {
    at(position).title = title;
}

void SlideDeck::setText(int position, const QString& text) {
    at(position).text = text;
}
