#pragma once
#include <QtGlobal>

// Numbers as picture formats store them: little-endian (BMP) and big-endian (JPEG, PNG).
namespace Bytes {

inline quint32 Le16(const uchar* p) { return p[0] | p[1] << 8; }
inline quint32 Le32(const uchar* p) { return Le16(p) | Le16(p + 2) << 16; }
inline quint32 Be16(const uchar* p) { return p[0] << 8 | p[1]; }
inline quint32 Be32(const uchar* p) { return Be16(p) << 16 | Be16(p + 2); }

}
