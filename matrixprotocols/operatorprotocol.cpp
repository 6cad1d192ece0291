/*
 * Expands the operator's typed templates into command texts. Each builder fills a table of
 * inserts, one per placeholder, in which a value that cannot be written carries a refusal instead
 * of text. expandTemplate scans the template once and replaces each matched placeholder.
 * appendExpanded then checks hex commands for whole pairs and either keeps the text or reports the
 * refusal under the protocol's label.
 */
#include "operatorprotocol.h"

#include "commandrenderer.h"
#include "matrixtype.h"

#include <QHash>

namespace {

// Longest first, so that "#index" is never read as "#in" followed by "dex".
const char *const placeholders[] = {"#index", "#out", "#id", "#in"};

// What stands in for a placeholder, or why the command cannot be built.
struct Insert
{
    // An empty refusal means the text can be inserted; a non-empty one refuses any template that
    // uses this placeholder.
    QString text;
    QString refusal;
};

// Keyed by the placeholder in lower case; a placeholder without a key stays as typed.
using Inserts = QHash<QString, Insert>;

RenderedCommand expandTemplate(const QString &pattern, const Inserts &inserts)
{
    QString text;
    int i = 0;
    while (i < pattern.size()) {
        const char *matched = nullptr;
        if (pattern.at(i) == QLatin1Char('#')) {
            for (const char *placeholder : placeholders) {
                const QLatin1String token(placeholder);
                // Near the end of the template the slice is shorter than the token, so the
                // comparison fails and a trailing "#i" is copied as typed.
                if (pattern.midRef(i, token.size()).compare(token, Qt::CaseInsensitive) == 0) {
                    matched = placeholder;
                    break;
                }
            }
        }
        if (!matched) {
            text += pattern.at(i);
            ++i;
            continue;
        }
        const int length = int(qstrlen(matched));
        const auto insert = inserts.constFind(QLatin1String(matched));
        if (insert == inserts.constEnd()) {
            // A placeholder with no entry is copied in the operator's own case.
            text += pattern.midRef(i, length);
        } else {
            if (!insert->refusal.isEmpty())
                return {QString(), insert->refusal};
            text += insert->text;
        }
        i += length;
    }
    return {text, QString()};
}

Insert numberInsert(int value, const MATRIXCONFIGDATA &job, const char *what)
{
    if (value < 0)
        return {QString(), QStringLiteral("the %1 %2 is below zero").arg(QLatin1String(what)).arg(value)};
    if (job.fieldWidth == 0)
        return {QString::number(value), QString()};
    // With format 0 a wide field may hold more than two digits: 300 becomes "12C" rather than
    // being refused.
    if (job.format != 0 && value > 0xFF)
        return {QString(), QStringLiteral("the %1 %2 does not fit two hexadecimal digits")
                               .arg(QLatin1String(what))
                               .arg(value)};
    // Hex is padded to two digits and upper-cased: 10 gives "0A".
    return {QString::number(value, 16).rightJustified(2, QLatin1Char('0')).toUpper(), QString()};
}

Insert addressInsert(const MATRIXCONFIGDATA &job)
{
    const QString typed = matrixAddressText(job);
    // With no field width the address goes in exactly as typed, even when it is not a number.
    if (job.fieldWidth == 0)
        return {typed, QString()};
    // With a field width a typed "12" becomes "0C"; text that is not a decimal number reads as 0
    // and becomes "00".
    return numberInsert(matrixAddressNumber(typed), job, "address");
}

Insert outputsInsert(const MATRIXCONFIGDATA &job, const QList<int> &outputs)
{
    QStringList written;
    for (const int out : outputs) {
        // Output 0 is skipped, so outputs {0, 3} write only "3".
        if (out == 0)
            continue;
        const Insert output = numberInsert(out, job, "output");
        // The first output that cannot be written refuses the whole list, and with it the single
        // command.
        if (!output.refusal.isEmpty())
            return output;
        written.append(output.text);
    }
    // Outputs 1 and 2 with joiner "," and end ";" give "1,2;"; an empty list gives the end alone.
    return {written.join(job.joiner) + job.end, QString()};
}

MatrixEncoding operatorEncoding(const MATRIXCONFIGDATA &job)
{
    return job.format != 0 ? MatrixEncoding::Hex : MatrixEncoding::Ascii;
}

QString protocolLabel(const MATRIXCONFIGDATA &job)
{
    return QStringLiteral("operator protocol ") + job.type + QLatin1Char(' ') + job.model;
}

void appendExpanded(MatrixCommandTexts *result, const QString &pattern, const Inserts &inserts,
                    const MATRIXCONFIGDATA &job)
{
    RenderedCommand command = expandTemplate(pattern, inserts);
    // The pair check runs on the finished text, so separators typed in a hex template also refuse
    // the command.
    if (command.ok() && job.format != 0 && !isHexPairText(command.text))
        command.refusal = QStringLiteral("\"%1\" is not whole hexadecimal pairs").arg(command.text);
    if (!command.ok()) {
        reportRefusedMatrixCommand(&result->refusals, protocolLabel(job), command.refusal);
        return;
    }
    result->texts.append(command.text);
}

} // namespace

MatrixCommandTexts operatorSwitchTexts(const MATRIXCONFIGDATA &job, const QList<int> &outputs)
{
    MatrixCommandTexts result;
    result.encoding = operatorEncoding(job);
    Inserts inserts;
    inserts.insert(QStringLiteral("#id"), addressInsert(job));
    inserts.insert(QStringLiteral("#in"), numberInsert(job.input, job, "input"));
    if (!job.single) {
        inserts.insert(QStringLiteral("#out"), outputsInsert(job, outputs));
        appendExpanded(&result, job.protocol, inserts, job);
        return result;
    }
    for (const int out : outputs) {
        if (out == 0)
            continue;
        // Each pass overwrites "#out", so a refused output drops only its own command and the
        // following outputs are still built.
        inserts.insert(QStringLiteral("#out"), numberInsert(out, job, "output"));
        appendExpanded(&result, job.protocol, inserts, job);
    }
    return result;
}

MatrixCommandTexts operatorSceneTexts(const MATRIXCONFIGDATA &job, int scene, int mode)
{
    MatrixCommandTexts result;
    result.encoding = operatorEncoding(job);
    Inserts inserts;
    inserts.insert(QStringLiteral("#id"), addressInsert(job));
    inserts.insert(QStringLiteral("#index"), numberInsert(scene, job, "scene"));
    // Only mode 0 saves; every other mode loads.
    appendExpanded(&result, mode == 0 ? job.saveProtocol : job.loadProtocol, inserts, job);
    return result;
}
