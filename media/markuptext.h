#ifndef MARKUPTEXT_H
#define MARKUPTEXT_H

#include <QString>

// The words of a copied page as plain text, at most maximumLength characters
// of them: tags are dropped, a block's start or end and <br> break the line,
// white space is collapsed as a browser does (kept inside <pre>), entities
// are decoded, and images, scripts, style sheets and comments leave nothing.
// One pass over the markup, no layout: the time grows in step with the page,
// and the pass stops once the text is full.
QString plainTextOfPage(const QString &html, int maximumLength);

#endif // MARKUPTEXT_H
