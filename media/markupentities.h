#ifndef MARKUPENTITIES_H
#define MARKUPENTITIES_H

// The characters that a page names in its markup.

// The character of a named entity ("amp" for "&amp;"), or 0 for a name that
// is not one.
char32_t entityNamed(const char *name);

// A numbered character ("&#123;") as the page means it: what no character
// can be (a null, half of a surrogate pair, past the last plane) is the
// replacement character.
char32_t numberedCharacter(char32_t number);

#endif // MARKUPENTITIES_H
