/*
 * Stores images by key and drops those unused longest once their bytes exceed a limit. find stamps
 * an entry with the current picture number, and trim spares entries with that stamp, so the total
 * can stay above the limit.
 */
#include "runtime/display/RasterCache.h"

#include "runtime/core/Static.h"

#include <algorithm>
#include <vector>

namespace kardelo {

RasterCache& RasterCache::get()
{
    static Static<RasterCache> cache;
    return *cache;
}

QImage RasterCache::find(quint64 key)
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return {};
    found->second.lastPicture = _picture;
    return found->second.raster;
}

void RasterCache::insert(quint64 key, const QImage& raster)
{
    // A key already present keeps its raster and adds no bytes.
    if (_entries.try_emplace(key, Entry{raster, _picture}).second)
        _bytes += raster.sizeInBytes();
    trim(_budget);
}

void RasterCache::trim(qsizetype most)
{
    if (_bytes <= most)
        return;
    std::vector<std::pair<quint64, quint64>> unused;
    for (const auto& [key, entry] : _entries) {
        if (entry.lastPicture < _picture)
            unused.emplace_back(entry.lastPicture, key);
    }
    // Pairs sort by picture number first, so the longest unused go first.
    std::ranges::sort(unused);
    for (const auto& [picture, key] : unused) {
        if (_bytes <= most)
            break;
        _bytes -= _entries.extract(key).mapped().raster.sizeInBytes();
    }
}

} // namespace kardelo
