#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/Platform.h"
#include "engine/window/Window.h"
#include "engine/window/WindowEvent.h"
#include "platform/desktop/FfmpegVideoOpener.h"
#include "tests/engine/support/FakeDurableStorage.h"
#include "tests/engine/support/FakeWebTransport.h"

namespace AppTests {

/// A window with no screen behind it: plays the events a test scripted for each frame and counts
/// the frames it was asked to show. It has no GL context, so nothing is drawn.
class FakeWindow : public Engine::Window {
  public:
    /// Queues `event` for the window to report while frame `frame` (from 0) reads its input.
    void At(int frame, Engine::WindowEvent event) { script_[frame].push_back(event); }
    /// A pointer sample for frame `frame`, in window coordinates with the origin bottom-left.
    void Pointer(int frame, Engine::PointerSample::Phase phase, float x, float y) {
        Engine::WindowEvent event;
        event.kind = Engine::WindowEvent::Kind::Pointer;
        event.pointer = {0, phase, {x, y}};
        At(frame, event);
    }

    void GetSize(int& width, int& height) const override {
        width = Width;
        height = Height;
    }
    void GetDrawableSize(int& width, int& height) const override { GetSize(width, height); }
    void SwapBuffers() override { ++framesShown; }
    bool PollEvent(Engine::WindowEvent& event) override {
        auto due = script_.find(framesShown);
        if (due == script_.end() || due->second.empty()) return false;
        event = due->second.front();
        due->second.pop_front();
        return true;
    }
    bool HasGlContext() const override { return false; }
    std::string GetDriverName() const override { return "fake"; }
    std::string GetGlDescription() const override { return "none"; }

    static constexpr int Width = 540;
    static constexpr int Height = 960;
    int framesShown = 0;

  private:
    std::map<int, std::deque<Engine::WindowEvent>> script_;
};

/// A test's own loop: one frame after the other, 1/60 s apart on its clock, no waiting.
class FakeMainLoop : public Engine::MainLoop {
  public:
    void Run(Engine::FrameSource& frames, std::function<void()> ended) override {
        while (frames.RunOneFrame(calls++ / 60.0)) {
        }
        ended();
    }
    /// Calls of "run one frame" so far.
    int calls = 0;
};

/// Records the addresses it is asked to open; opens nothing.
class FakeAddressOpener : public Engine::AddressOpener {
  public:
    explicit FakeAddressOpener(std::vector<std::string>& opened) : opened_(opened) {}
    bool Open(std::string_view address) override {
        opened_.emplace_back(address);
        return true;
    }
    void ReapFinished() override {}
    std::size_t RunningCount() const override { return 0; }

  private:
    std::vector<std::string>& opened_;
};

/// Sound that goes nowhere: every clip reads as a short tone, and the clips asked for are kept.
class FakeAudioOutput : public Engine::AudioOutput {
  public:
    explicit FakeAudioOutput(std::vector<std::string>& clipsRead) : clipsRead_(clipsRead) {}
    void WhileHeld(const std::function<void()>& change) override { change(); }
    bool ReadClip(const std::filesystem::path& path, std::vector<std::int16_t>& samples,
                  std::string&) override {
        clipsRead_.push_back(path.stem().string());
        samples.assign(64, 1000);
        return true;
    }

  private:
    std::vector<std::string>& clipsRead_;
};

/// A phone on a carrier's network with a fixed advertising identifier.
class FakeDeviceFacts : public Engine::DeviceFacts {
  public:
    static constexpr const char* Id = "00000000-0000-4000-8000-00000000000f";
    std::string Model() const override { return "Fake Phone 3"; }
    Engine::NetworkReachability Reachability() const override {
        return Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    Engine::AdvertisingIdStore::Result AdvertisingId(const std::filesystem::path&) override {
        return {Id, ""};
    }
};

/// A platform made of fakes, for runs of the real game that touch nothing of the machine's
/// beyond the data folder. What the game did through each seam is kept here.
class FakePlatform : public Engine::Platform {
  public:
    std::string_view Name() const override { return "FakeOS"; }
    std::unique_ptr<Engine::AddressOpener> CreateAddressOpener(Engine::Log&) override {
        return std::make_unique<FakeAddressOpener>(opened);
    }
    std::shared_ptr<Engine::Window> OpenWindow(const Engine::WindowSettings&,
                                               std::string& error) override {
        if (!window) error = "this fake has no window";
        return window;
    }
    std::unique_ptr<Engine::MainLoop> CreateMainLoop() override {
        return std::make_unique<ForwardingLoop>(loop);
    }
    std::unique_ptr<Engine::AudioOutput> OpenAudioOutput(int, Engine::AudioOutput::Fill fill,
                                                         Engine::Log&) override {
        audioFill = std::move(fill);
        return std::make_unique<FakeAudioOutput>(clipsRead);
    }
    std::unique_ptr<Engine::DeviceFacts> CreateDeviceFacts() override {
        return std::make_unique<FakeDeviceFacts>();
    }
    std::unique_ptr<Engine::WebTransport> CreateWebTransport(
        Engine::MainThreadQueue& queue) override {
        return std::make_unique<EngineTests::FakeWebTransport>(queue);
    }
    std::unique_ptr<Engine::DurableStorage> CreateDurableStorage() override {
        return std::make_unique<EngineTests::FakeDurableStorage>();
    }
    // Banners are decoded for real: the showcase and banner runs look at their pictures.
    std::unique_ptr<Engine::VideoOpener> CreateVideoOpener() override {
        return std::make_unique<Desktop::FfmpegVideoOpener>();
    }

    /// The window the game gets, or none (a headless run) when reset.
    std::shared_ptr<FakeWindow> window = std::make_shared<FakeWindow>();
    FakeMainLoop loop;
    std::vector<std::string> opened;
    std::vector<std::string> clipsRead;
    /// What the game gave the sound output to fill it with (call it only while the game lives).
    Engine::AudioOutput::Fill audioFill;

  private:
    // The game owns the loop it is given; the test keeps the one that counts.
    class ForwardingLoop : public Engine::MainLoop {
      public:
        explicit ForwardingLoop(FakeMainLoop& loop) : loop_(loop) {}
        void Run(Engine::FrameSource& frames, std::function<void()> ended) override {
            loop_.Run(frames, std::move(ended));
        }

      private:
        FakeMainLoop& loop_;
    };
};

}  // namespace AppTests
