/*
 * Turns a job's texts into byte frames with the codec that its encoding names.
 */
#include "matrixencoding.h"

#include "hexcodec.h"
#include "mixedencoder.h"

QList<QByteArray> encodeMatrixTexts(const QStringList &texts, MatrixEncoding encoding)
{
    switch (encoding) {
    case MatrixEncoding::Hex:
        return HexCodec::hexListToBytes(texts);
    case MatrixEncoding::Ascii:
        return HexCodec::asciiListToBytes(texts);
    case MatrixEncoding::Mixed:
        return mixedTextsToBytes(texts);
    }
    // Reached only for a value that none of the cases names, and gives no frames.
    return {};
}
