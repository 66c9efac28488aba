/*
 * Plays short sounds through a sound master and checks both what is heard, from the rendered
 * samples, and what is reported, from the clock. `run` is the loop that most tests share: it
 * updates the master, renders 10 ms and moves a manual clock on by the same 10 ms, so sound and
 * time stay in step. `master` gives a fresh master whose tone is already decoded. A load may end
 * after the call that starts it, so `waitForLoads` comes before anything that depends on a file's
 * length or samples.
 */
#include "engine/audio/SoundMaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundData.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/Clock.h"

namespace engine {
namespace {

const std::string TONE = std::string(AUDIO_FIXTURES) + "/tone.mp3";  // 250 ms of 440 Hz at half scale
const std::string BROKEN = std::string(AUDIO_FIXTURES) + "/broken.mp3";
const std::string MISSING = std::string(AUDIO_FIXTURES) + "/missing.mp3";
constexpr double STEP = 10;  // ms a turn of the loop

// The loudness of a range of the mix. The end is cut to the size of the mix, and an empty range
// gives 0 instead of dividing by zero. A sine with a peak of 0.5 measures about 0.354, well above
// the 0.1 that tests use to tell sound from silence.
double rms(const std::vector<float>& mix, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, mix.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += mix[i] * mix[i];
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// An `Object`, because a signal's handler is connected together with an owner.
struct Listener : Object {
    int completed = 0;
};

class SoundTest : public ::testing::Test {
protected:
    // The manual clock is in place before a test makes its master, and every test gets a new one.
    void SetUp() override { setClock(time); }

    std::shared_ptr<SoundMaster> master(SoundOutput output = SoundOutput::Loopback,
                                        int voices = SoundMaster::DEFAULT_VOICES) {
        auto made = make<SoundMaster>(output, voices);
        made->loadSound(TONE, "tone");
        made->waitForLoads();
        return made;
    }

    /// Turns of the loop: update, mix the turn, move the clock on.
    std::vector<float> run(SoundMaster& sound, double ms) {
        std::vector<float> mix;
        // A time that is no multiple of the step is rounded up: 25 ms takes three turns and moves
        // the clock by 30.
        for (double done = 0; done < ms; done += STEP) {
            sound.update();
            auto turn = sound.render(Ms{STEP});
            mix.insert(mix.end(), turn.begin(), turn.end());
            time->advance(Ms{STEP});
        }
        // The last turn moved the clock after its update. This one lets an end or a fade due at
        // exactly that moment take effect before the caller looks.
        sound.update();
        return mix;
    }

    std::shared_ptr<ManualClock> time = std::make_shared<ManualClock>();
};

TEST_F(SoundTest, DurationIsTheDecodedSampleCountAndUnreadableFilesLastNothing) {
    auto decoded = SoundData::decode(TONE);
    EXPECT_EQ(decoded.rate, 44100);
    // 250 ms at 44100 samples a second are 11025 samples.
    EXPECT_EQ(decoded.samples.size(), 11025u);  // encoder delay and padding removed

    auto sound = master(SoundOutput::None);
    sound->loadSound(BROKEN, "broken");
    sound->loadSound(MISSING, "missing");
    sound->waitForLoads();
    EXPECT_DOUBLE_EQ(sound->getSound("tone")->duration().count(), 250.0);
    // A file that cannot be decoded still has an instance to look up and play; only its length is
    // 0.
    EXPECT_EQ(sound->getSound("broken")->duration(), Ms{0});
    EXPECT_EQ(sound->getSound("missing")->duration(), Ms{0});
}

TEST_F(SoundTest, AStreamDecodedInBlocksGivesTheWholeDecodeAndLoopsAndSeeksExactly) {
    const auto whole = SoundData::decode(TONE);
    // With a limit of 0 ms even this short sound is kept compressed: it has no samples, but its
    // frame count is known.
    const auto kept = SoundData::decode(TONE, 0ms);
    ASSERT_TRUE(kept.compressed);
    EXPECT_TRUE(kept.samples.empty());
    const auto frames = static_cast<std::int64_t>(whole.samples.size());  // mono
    ASSERT_EQ(kept.frames, frames);
    ASSERT_EQ(kept.channels, 1);
    // The reference for a looping read: the index wraps at the end of the sound, so frame 11025 is
    // frame 0 again.
    const auto expected = [&](std::int64_t from, std::int64_t count) {
        std::vector<std::int16_t> samples;
        for (std::int64_t i = 0; i < count; ++i) {
            samples.push_back(whole.samples[static_cast<std::size_t>((from + i) % frames)]);
        }
        return samples;
    };
    struct Case {
        const char* name;
        std::int64_t seekTo;
        bool looping;
        std::int64_t block;
        std::int64_t count;  // frames asked for in all
        std::int64_t given;  // frames that come
    };
    // The second case asks for 11025 frames starting at frame 5000 and gets the 6025 that are
    // left.
    const Case cases[] = {
        {"in odd blocks from the start", 0, false, 1000, frames + 500, frames},
        {"from a seek, to the end", 5000, false, 777, frames, frames - 5000},
        {"across the seam, twice", frames - 300, true, 4096, 2 * frames + 600, 2 * frames + 600},
        {"a seek past the end of a loop starts again", frames + 10, true, 256, 512, 512},
    };
    for (const Case& c : cases) {
        SoundStream stream(kept.compressed, kept.frames, kept.channels);
        stream.setLooping(c.looping);
        stream.seek(c.seekTo);
        std::vector<std::int16_t> got;
        std::vector<std::int16_t> block(static_cast<std::size_t>(c.block));
        for (std::int64_t asked = 0; asked < c.count; asked += c.block) {
            // The last request is cut to what is still to be asked for. A read past the end gives
            // fewer frames than requested, and only those are kept.
            const std::int64_t n = stream.read(block.data(), std::min(c.block, c.count - asked));
            got.insert(got.end(), block.begin(), block.begin() + n);
        }
        // A seek beyond the end is cut to the length, which then wraps to frame 0: 10 frames too
        // far starts at the beginning, not at frame 10.
        const auto want = expected(std::min(c.seekTo, frames), c.given);
        // Given both ends, the search stops at the shorter range, so a missing tail is reported as
        // a difference as well.
        const auto differs = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
        EXPECT_TRUE(got == want) << c.name << ": " << got.size() << " frames of " << want.size()
                                 << ", the first difference at " << differs.first - got.begin();
    }
}

TEST_F(SoundTest, AStreamedSoundSoundsAsTheWholeDecodeThroughLoopsPausesSeeksAndFades) {
    // Plays one fixed script of calls. Only the length from which sounds are streamed differs
    // between the two runs, so their mixes can be compared sample by sample.
    const auto heard = [this](Ms streamedFrom) {
        // Both runs have to start at the same time, as loops and fades follow the clock.
        time->set(Ms{0});
        auto sound = make<SoundMaster>(SoundOutput::Loopback);
        sound->setStreamedFrom(streamedFrom);
        sound->loadSound(TONE, "tune");
        sound->waitForLoads();
        auto tune = sound->getSound("tune")->play(0.8, 30ms, SoundInstance::ENDLESS);
        // The tune starts 30 ms into its 250, so it wraps after 220 ms and again after 470 ms.
        std::vector<float> mix = run(*sound, 620);  // two seams
        const auto more = [&](double ms) {
            auto turn = run(*sound, ms);
            mix.insert(mix.end(), turn.begin(), turn.end());
        };
        tune->pause();
        more(100);
        tune->resume();
        more(180);
        tune->setPosition(Ms{37});
        more(120);
        tune->fadeTo(0.2, 200ms, false);
        sound->setMute(true);
        more(60);
        sound->setMute(false);
        more(300);
        return mix;
    };
    // The limit is far above the tune's length, so this run uses the whole decode; the next one
    // streams everything.
    const std::vector<float> whole = heard(Ms{1e9});
    const std::vector<float> streamed = heard(0ms);
    ASSERT_EQ(streamed.size(), whole.size());
    // Two silent mixes would be equal too.
    EXPECT_GT(rms(whole), 0.1);
    double worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (std::abs(whole[i] - streamed[i]) > worst) {
            worst = std::abs(whole[i] - streamed[i]);
            at = i;
        }
    }
    // The limit is about three steps of a 16-bit sample. The mix holds 88.2 values for each
    // millisecond: 44.1 frames of two channels.
    EXPECT_LT(worst, 1e-4) << "at " << at / 88.2 << " ms";
}

TEST_F(SoundTest, LevelsMultiplyVolumeGroupAndMasterBeforeClampingAndMutesSilence) {
    struct Case {
        const char* name;
        double volume;
        double masterVolume;
        bool masterMute;
        bool groupMute;
        double expected;  // relative to a sound at 1 under a master of 1
    };
    // In the first case 5 * 0.15 gives 0.75; clamping the volume to 1 before multiplying would
    // give 0.15.
    const Case cases[] = {
        {"loud call under a quiet master", 5, 0.15, false, false, 0.75},
        {"half", 0.5, 1, false, false, 0.5},
        {"above 1 is clamped after multiplying", 5, 1, false, false, 1},
        {"master mute", 1, 1, true, false, 0},
        {"group mute reaches a sound registered on the master", 1, 1, false, true, 0},
    };
    double reference = 0;
    {
        auto sound = master();
        // Dividing by this measured level takes the mixer's own gain and the tone's loudness out
        // of the comparison.
        sound->group("fx")->play("tone", 1, 0ms, SoundInstance::ENDLESS);
        reference = rms(run(*sound, 200));
        ASSERT_GT(reference, 0.1);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sound = master();
        sound->setMasterVolume(c.masterVolume);
        sound->setMute(c.masterMute);
        auto fx = sound->group("fx");
        fx->setMute(c.groupMute);
        auto played = fx->play("tone", c.volume, 0ms, SoundInstance::ENDLESS);
        // The group has no such sound of its own and plays the master's instance.
        ASSERT_EQ(played, sound->getSound("tone"));
        EXPECT_NEAR(rms(run(*sound, 200)) / reference, c.expected, 0.01);
        // A mute silences the sound but does not stop it.
        EXPECT_TRUE(played->isPlaying());
    }
}

TEST_F(SoundTest, LoopHasNoSilenceAtTheSeam) {
    auto sound = master();
    sound->getSound("tone")->play(1, 0ms, SoundInstance::ENDLESS);
    auto mix = run(*sound, 1000);
    // The tone peaks, up or down, every 1.14 ms, so each window of 2 ms must hold a peak. Windows
    // move on by half their length, so a gap of 3 ms is sure to fill one.
    constexpr std::size_t WINDOW = 2 * 88;  // 2 ms of stereo frames
    for (std::size_t at = 0; at + WINDOW <= mix.size(); at += WINDOW / 2) {
        float loudest = 0;
        for (std::size_t i = at; i < at + WINDOW; ++i) {
            loudest = std::max(loudest, std::abs(mix[i]));
        }
        ASSERT_GT(loudest, 0.2f) << "silent at " << at / 88.2 << " ms";
    }
}

TEST_F(SoundTest, FadesFollowTheClockAndStopAtZeroOnlyWhenAsked) {
    auto sound = master();
    auto tone = sound->getSound("tone")->play(1, 0ms, SoundInstance::ENDLESS);
    const double full = rms(run(*sound, 100));
    // With `false` the sound goes on playing at volume 0; the later fade to 0 leaves the argument
    // out and stops the sound.
    tone->fadeTo(0, 1000ms, false);
    run(*sound, 500);
    EXPECT_NEAR(tone->volume(), 0.5, 1e-9);
    // The two turns are mixed at the volumes of their updates, 0.5 and 0.49, which average 0.495.
    EXPECT_NEAR(rms(run(*sound, 20)) / full, 0.495, 0.02);
    run(*sound, 500);
    EXPECT_EQ(tone->volume(), 0);
    EXPECT_TRUE(tone->isPlaying());
    // The instance still plays, but as nothing of it is heard it holds no voice.
    EXPECT_EQ(sound->voicesInUse(), 0);

    tone->fadeFrom(0, 1, 200ms);
    run(*sound, 100);
    EXPECT_NEAR(tone->volume(), 0.5, 1e-9);
    tone->fadeTo(0, 100ms);
    run(*sound, 100);
    EXPECT_FALSE(tone->isPlaying());
    EXPECT_EQ(tone->copies(), 0);
}

TEST_F(SoundTest, CompletionFiresByTheClockWhetherOrNotAnythingIsHeard) {
    struct Case {
        const char* name;
        SoundOutput output;
        bool mute;
        const std::string& path;
        double pauseFor;  // ms, from 100 ms in
        double endsAt;    // ms after the play
    };
    // The paused case plays 100 ms, rests for 500 and then needs the other 150, which makes 750.
    const Case cases[] = {
        {"heard", SoundOutput::Loopback, false, TONE, 0, 250},
        {"muted", SoundOutput::Loopback, true, TONE, 0, 250},
        {"no device", SoundOutput::None, false, TONE, 0, 250},
        {"the system's output, or none where there is none", SoundOutput::System, true, TONE, 0, 250},
        {"missing file: the next update", SoundOutput::Loopback, false, MISSING, 0, 0},
        {"paused, then resumed", SoundOutput::Loopback, false, TONE, 500, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        time->set(Ms{0});
        auto sound = master(c.output);
        sound->setMute(c.mute);
        sound->loadSound(c.path, "sound");
        sound->waitForLoads();
        auto listener = make<Listener>();
        // A sound without length ends at the next update and not inside `play`, so connecting
        // afterwards is early enough.
        auto instance = sound->group("fx")->play("sound");
        instance->soundCompleted.add(listener.get(), [&](SoundInstance* done) {
            EXPECT_EQ(done, instance.get());
            ++listener->completed;
        });
        if (c.pauseFor > 0) {
            run(*sound, 100);
            instance->pause();
            EXPECT_FALSE(instance->isPlaying());
            run(*sound, c.pauseFor);
            instance->resume();
        }
        // Taken from the clock, so the time spent before and during a pause is already counted.
        const double left = c.endsAt - time->now().count();
        if (left > 0) {
            // Stops one step short of the end: 240 of 250 ms for the plain cases. The single step
            // below must then complete the sound.
            run(*sound, left - STEP);
            EXPECT_EQ(listener->completed, 0);
            EXPECT_TRUE(instance->isPlaying());
        }
        // When nothing is left, as for the missing file, this one step is still needed to bring
        // the update that reports the end.
        run(*sound, std::max(STEP, left > 0 ? STEP : 0));
        EXPECT_EQ(listener->completed, 1);
        EXPECT_FALSE(instance->isPlaying());
        // Time beyond the end must not report it a second time.
        run(*sound, 500);
        EXPECT_EQ(listener->completed, 1);
    }
}

TEST_F(SoundTest, APlayBeforeItsFileIsDecodedStartsFromTheBeginningWhenItIs) {
    auto sound = master(SoundOutput::None);
    const auto path = std::filesystem::path(testing::TempDir()) / "late.mp3";
    std::filesystem::copy_file(TONE, path, std::filesystem::copy_options::overwrite_existing);
    sound->loadSound(path.string(), "late");
    auto listener = make<Listener>();
    auto late = sound->getSound("late")->play(1, 100ms);
    late->soundCompleted.add(listener.get(), [&] { ++listener->completed; });
    // This second passes before the sound can start, so it must not count: the position stays at
    // the 100 ms asked for.
    time->advance(1000ms);
    sound->waitForLoads();
    sound->update();
    EXPECT_NEAR(late->position().count(), 100, 1e-9);
    // 100 + 140 leaves the sound 10 ms short of its 250, and the next step ends it.
    run(*sound, 140);
    EXPECT_EQ(listener->completed, 0);
    run(*sound, 10);
    EXPECT_EQ(listener->completed, 1);
    std::filesystem::remove(path);
}

TEST_F(SoundTest, SilentLoopsGiveTheirVoicesBackAndTakeThemAgainWhereTheClockIs) {
    constexpr int VOICES = 4;
    auto sound = master(SoundOutput::Loopback, VOICES);
    std::vector<std::shared_ptr<SoundInstance>> loops;
    for (int i = 0; i < 10; ++i) {
        sound->loadSound(TONE, "loop" + std::to_string(i));
        // Ten loops on four voices: this works only because loops at volume 0 take none.
        loops.push_back(sound->getSound("loop" + std::to_string(i))->play(0, 0ms, SoundInstance::ENDLESS));
    }
    run(*sound, 100);
    EXPECT_EQ(sound->voicesInUse(), 0);
    EXPECT_TRUE(std::all_of(loops.begin(), loops.end(), [](const auto& loop) { return loop->isPlaying(); }));

    // Heard although ten loops are playing, since the voices are free.
    auto shot = sound->playFx("tone");
    EXPECT_GT(rms(run(*sound, 50)), 0.1);
    EXPECT_EQ(shot->voices(), 1);

    loops[3]->setVolume(1);
    sound->update();
    EXPECT_EQ(loops[3]->voices(), 1);
    // The loop was silent for 100 + 50 ms and comes in at 150, where it would be had it been heard
    // all along.
    EXPECT_NEAR(loops[3]->position().count(), 150, 1e-9);

    // More heard than voices: the loudest keep theirs.
    for (auto& loop : loops) {
        loop->setVolume(0.5);
    }
    loops[7]->setVolume(1);
    sound->update();
    // Eleven sounds now want the four voices: the ten loops and the shot, which is 50 ms into its
    // 250. The loudest loop must be among the four.
    EXPECT_EQ(sound->voicesInUse(), VOICES);
    EXPECT_EQ(loops[7]->voices(), 1);
}

TEST_F(SoundTest, AnInstanceLetGoInsideItsOwnCompletionDoesNoHarm) {
    auto sound = master();
    auto fx = sound->group("fx");
    fx->loadSound(TONE, "once");
    sound->waitForLoads();
    auto instance = fx->play("once");
    auto listener = make<Listener>();
    // The handler lets go of the group's entry and of the test's own pointer while the signal is
    // still being sent. The instance has to outlive both for the last call on `done` to be valid.
    instance->soundCompleted.add(listener.get(), [&](SoundInstance* done) {
        ++listener->completed;
        done->destroy();
        fx->removeSound("once", true);
        instance.reset();
        done->play();  // refused: destroyed
    });
    run(*sound, 400);
    // The call to `play` inside the handler must not lead to a second completion.
    EXPECT_EQ(listener->completed, 1);
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(fx->getSound("once"), nullptr);
    run(*sound, 100);
}

TEST_F(SoundTest, LookUpsReachTheInstanceAGroupPlays) {
    auto sound = master(SoundOutput::None);
    auto music = sound->group("music");
    EXPECT_EQ(music->getSound("tone"), sound->getSound("tone"));
    EXPECT_EQ(sound->group("music"), music);
    EXPECT_EQ(music->play("nothing"), nullptr);

    auto tone = sound->getSound("tone");
    for (int i = 0; i < 5; ++i) {
        // The last argument limits the copies: five plays leave three.
        sound->playFx("tone", 1, 0, 3);
    }
    EXPECT_EQ(tone->copies(), 3);
    music->play("tone", 0, 50ms, SoundInstance::ENDLESS, 1, true, true);
    // This play takes the place of the three copies instead of adding a fourth.
    EXPECT_EQ(tone->copies(), 1);
    // Stopping the group also stops an instance that it played but that is registered on the
    // master.
    music->stopAll();
    EXPECT_FALSE(tone->isPlaying());

    // A second registration keeps the instance; one removed stays usable, and a new play of it lasts nothing.
    music->loadSound(TONE, "track");
    auto track = music->getSound("track");
    // The name is already taken, so the pointer handed out earlier stays the one that look-ups
    // return.
    music->loadSound(MISSING, "track");
    EXPECT_EQ(music->getSound("track"), track);
    music->removeSound("track", true);
    EXPECT_EQ(music->getSound("track"), nullptr);
    // The test's own pointer keeps the removed instance alive, and calls on it have to stay
    // harmless.
    track->fadeTo(0.5, 100ms);
    track->play();
    run(*sound, STEP);
    EXPECT_FALSE(track->isPlaying());
}

TEST_F(SoundTest, RecordsTheMixToAWavFile) {
    const auto path = std::filesystem::path(testing::TempDir()) / "mix.wav";
    {
        auto sound = master();
        sound->recordTo(path.string());
        sound->playFx("tone");
        run(*sound, 100);
        // Recording ends before the size is read, so that the file is complete.
        sound->stopRecording();
    }
    // 44 bytes of header, then 100 ms as 4410 frames of two channels with two bytes each: 17684
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 4410u * 2 * 2);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
