#ifndef PNGDATACHECK_H
#define PNGDATACHECK_H

class QIODevice;

// Whether a PNG's compressed data inflates to no more than its header calls
// for: the image data to the rows the header describes, with a small margin,
// and its compressed texts and colour profile to a few megabytes together.
// The decoder inflates every byte of image data that follows the last row,
// so a file of a few megabytes could otherwise hold minutes of work. Data
// that is not a PNG passes. Reads the device from its start and leaves its
// position as it was; the inflating stops as soon as the bound is passed.
bool pngDataFitsHeader(QIODevice *device);

#endif // PNGDATACHECK_H
