#ifndef CONTEXTTRANSLATOR_H
#define CONTEXTTRANSLATOR_H

#include <QString>
#include <QTranslator>

// Translates every text of one translation context to "<text>" and nothing
// else, so a test sees which context a form asks and when it asks again.
class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(const QString &context) : context(context) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *askedContext, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (QString::fromLatin1(askedContext) != context)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }

private:
    QString context;
};

#endif // CONTEXTTRANSLATOR_H
