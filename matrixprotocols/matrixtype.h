#ifndef MATRIXTYPE_H
#define MATRIXTYPE_H

#include "hexcodec.h"

#include <QString>

// The matrix type codes of HexCodec::matrixTypeCode.
enum MatrixTypeCode {
    DviType = 0,
    HdmiType = 1,
    VgaType = 2,
    VideoType = 3,
    Video2Type = 4,
    SdiType = 5,
    OtherType = 6,
};

// The device address a job or a tour carries for its own type, as the
// operator typed it; SDI matrices and unknown types have none.
template <class Record> QString matrixAddressText(const Record &record)
{
    switch (HexCodec::matrixTypeCode(record.type)) {
    case DviType:
        return record.dviId;
    case HdmiType:
        return record.hdmiId;
    case VgaType:
        return record.vgaId;
    case VideoType:
        return record.videoId;
    default:
        return QString();
    }
}

// The address as a number: decimal, 0 when the text is none.
inline int matrixAddressNumber(const QString &addressText)
{
    return addressText.toInt(nullptr, 10);
}

// Which matrix receives a tour step: 1 the video matrix, 0 the RGB/VGA/DVI/HDMI matrix.
inline int matrixLinkCode(int typeCode)
{
    return typeCode == VideoType ? 1 : 0;
}

#endif // MATRIXTYPE_H
