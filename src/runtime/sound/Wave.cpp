/*
 * Converts samples to and from the bytes of a WAV file. Both directions share `header`: `encode`
 * puts it in front of the data, and `decode` rebuilds it from the file's size and compares.
 */
#include "runtime/sound/Wave.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace kardelo {

namespace {

// 12 bytes of RIFF start, 24 of format chunk and 8 of data chunk start.
constexpr qsizetype HEADER_SIZE = 44;
constexpr qsizetype SAMPLE_SIZE = sizeof(qint16);

QByteArray header(qsizetype sampleCount)
{
    constexpr quint32 FORMAT_SIZE = 16;
    constexpr quint16 PCM = 1;
    constexpr quint16 CHANNELS = 1;
    const auto dataSize = quint32(sampleCount * SAMPLE_SIZE);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // RIFF does not count its first 8 bytes: 100 samples give 36 + 200 = 236.
    out << quint32(HEADER_SIZE - 8 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << FORMAT_SIZE << PCM << CHANNELS << quint32(Wave::SAMPLE_RATE) << quint32(Wave::SAMPLE_RATE * SAMPLE_SIZE)
        << quint16(SAMPLE_SIZE) << quint16(SAMPLE_SIZE * 8);
    out.writeRawData("data", 4);
    out << dataSize;
    return bytes;
}

} // namespace

QByteArray Wave::encode() const
{
    QByteArray data(std::ssize(samples) * SAMPLE_SIZE, Qt::Uninitialized);
    qToLittleEndian<qint16>(samples.data(), std::ssize(samples), data.data());
    return header(std::ssize(samples)) + data;
}

Wave Wave::decode(const QByteArray& bytes)
{
    const qsizetype count = (bytes.size() - HEADER_SIZE) / SAMPLE_SIZE;
    // Another rate, another channel count or an extra chunk before the data changes these bytes
    // and is refused, as is a file without samples.
    if (count <= 0 || !bytes.startsWith(header(count)))
        throw Error("Not a sound in the application's format");
    Wave wave{std::vector<qint16>(count)};
    qFromLittleEndian<qint16>(bytes.constData() + HEADER_SIZE, count, wave.samples.data());
    return wave;
}

} // namespace kardelo
