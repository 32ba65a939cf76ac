#pragma once

#include "runtime/core/Timer.h"

#include <memory>

class QAudioSink;
class QIODevice;

namespace kardelo {

/// Makes the `SoundPlayer` heard on the default audio device, for as long as it exists. Without one it is silent.
class Speaker : public Object {
public:
    Speaker();
    ~Speaker() override;

private:
    void open();
    void feed();
    void close();

    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _input = nullptr;
    Timer _feeder;
    int _silentFeeds = 0;
};

} // namespace kardelo
