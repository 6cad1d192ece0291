#ifndef BOUNDEDTEXTEDIT_H
#define BOUNDEDTEXTEDIT_H

#include <QTextEdit>

#include <limits>

// A text box that holds at most maximumLength() characters: what is typed or
// pasted past it is cut, never within a character (a surrogate pair, or a
// letter and its combining marks). A paste or a drop goes in as plain text,
// a copied page as its words, and is cut before it goes in, since laying out
// one long line costs the square of its length.
class BoundedTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit BoundedTextEdit(QWidget *parent = nullptr);

    int maximumLength() const { return limit; }
    void setMaximumLength(int length);

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    int length() const;
    void cutExcess();

    // No bound until one is set.
    int limit = std::numeric_limits<int>::max();
    // The length after the last change, which tells how much went in since.
    int knownLength = 0;
};

#endif // BOUNDEDTEXTEDIT_H
