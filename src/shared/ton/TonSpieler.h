#pragma once
#include <QString>

// What the sound module gives the program: one channel that plays a WAV file once, asynchronously;
// a new sound cuts off the one still playing. The module exports
//     extern "C" TonSpieler* KazumboTonSpieler();
// which is called on the UI thread and returns the one channel.
class TonSpieler {
public:
    virtual ~TonSpieler() = default;
    // Plays the file unless there is no sound output.
    virtual void spiele(const QString& datei) = 0;
    // The file the channel was last given, whether or not it could play.
    virtual QString datei() const = 0;
};

inline constexpr const char* TonSpielerFunktion = "KazumboTonSpieler";
