/*
 * Loads a picture into the holder in two steps. Each entry point first empties the holder and
 * checks the input's size against kMaxBytes. Decode then reads the bytes through Qt's image reader
 * and keeps them as premultiplied ARGB together with their width and height. Results are the
 * class's kOk, kOutOfMemory and kFail codes.
 */
#include "ui/map/Bitmap.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <new>

namespace velmora {

QString cBitmap::ResourcePath(int id) {
    return QString(":/png/%1.png").arg(id);
}

void cBitmap::Clear() {
    bitmap_ = QImage();
    width_ = 0;
    height_ = 0;
}

int cBitmap::Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the picture's header before any decoding, so bytes that are not a
    // readable picture, or that claim a zero size, fail early.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return kFail;
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        return kFail;
    }
    // Premultiplied: transparent pixels are transparent black.
    bitmap_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A null result from the conversion is taken as a failed allocation.
    if (bitmap_.isNull()) {
        Clear();
        return kOutOfMemory;
    }
    width_ = bitmap_.width();
    height_ = bitmap_.height();
    return kOk;
}

int cBitmap::LoadPngResource(int id) {
    Clear();
    QFile resource(ResourcePath(id));
    if (!resource.exists() || resource.size() <= 0) {
        return kFail;
    }
    // An oversized resource is refused before it is opened or read.
    if (static_cast<std::size_t>(resource.size()) > kMaxBytes) {
        return kOutOfMemory;
    }
    if (!resource.open(QIODevice::ReadOnly)) {
        return kFail;
    }
    return Decode(resource.readAll());
}

int cBitmap::LoadFromMemory(const void* bytes, std::size_t size) {
    Clear();
    if (!bytes || size == 0) {
        return kFail;
    }
    if (size > kMaxBytes) {
        return kOutOfMemory;
    }
    QByteArray copy;
    // Copying the caller's bytes can throw std::bad_alloc; that is reported as kOutOfMemory
    // instead of propagating.
    try {
        copy = QByteArray(static_cast<const char*>(bytes), static_cast<qsizetype>(size));
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
    return Decode(copy);
}

} // namespace velmora
