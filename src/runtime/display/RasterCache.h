#pragma once

#include <QImage>

#include <unordered_map>

namespace kardelo {

/// The rasters of drawings, texts and effects, by fingerprint. Beyond its budget it keeps only what is on the screen.
class RasterCache {
public:
    static RasterCache& get();

    /// Null when there is none.
    QImage find(quint64 key);
    void insert(quint64 key, const QImage& raster);
    /// Drops what is off the screen until so many more bytes would fit in the budget. Making room before the rasters
    /// of a new screen are made keeps those of the old one from adding to them.
    void makeRoom(qsizetype bytes) { trim(_budget - bytes); }

    /// Starts a new picture. What `find` or `insert` meets from now on counts as being on the screen.
    void startPicture() { ++_picture; }
    void setBudget(qsizetype bytes) { _budget = bytes; }
    qsizetype bytes() const { return _bytes; }

private:
    struct Entry {
        QImage raster;
        quint64 lastPicture;
    };

    void trim(qsizetype most);

    std::unordered_map<quint64, Entry> _entries;
    quint64 _picture = 0;
    qsizetype _bytes = 0;
    qsizetype _budget = 10 << 20;
};

} // namespace kardelo
