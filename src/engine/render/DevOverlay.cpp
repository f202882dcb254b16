/*
 * Builds the developer overlay's text and draws it. Systems register named callbacks in two lists
 * shared by the whole process; Lines calls them each time it runs, after the frame, object and
 * physics figures. Draw puts that text in an ImGui window. The frame figures come from a
 * FrameTimer that must be fed through AddFrame.
 */
#include "engine/render/DevOverlay.h"

#include <imgui.h>

#include <cstdio>
#include <utility>

#include "engine/hub/App.h"
#include "engine/diag/Statics.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace gs {

namespace {
std::vector<std::pair<std::string, DevOverlay::Counter>> counters;
std::vector<std::pair<std::string, DevOverlay::LineSource>> lineSources;
}

GS_RESET_STATICS(DevOverlay) {
  counters.clear();
  lineSources.clear();
}

void DevOverlay::AddLines(const std::string& name, LineSource read) {
  for (auto& [n, l] : lineSources)
    if (n == name) {
      l = std::move(read);
      return;
    }
  lineSources.emplace_back(name, std::move(read));
}

void FrameTimer::AddFrame(double cpuSeconds, double realSeconds) {
  windowCpu_ += cpuSeconds;
  windowReal_ += realSeconds;
  ++windowFrames_;
  // The small tolerance lets a window close when rounding leaves the sum a hair under 0.5. For
  // example, 30 frames over 0.5 s with 0.06 s of CPU time give 2 ms and 60 frames/s. Until the
  // first window closes both figures read 0.
  if (windowReal_ >= 0.5 - 1e-9) {
    cpuMs_ = windowCpu_ * 1000.0 / windowFrames_;
    fps_ = windowFrames_ / windowReal_;
    windowCpu_ = windowReal_ = 0;
    windowFrames_ = 0;
  }
}

void DevOverlay::AddCounter(const std::string& name, Counter read) {
  for (auto& [n, c] : counters)
    if (n == name) {
      c = std::move(read);
      return;
    }
  counters.emplace_back(name, std::move(read));
}

void DevOverlay::RemoveCounter(const std::string& name) {
  std::erase_if(counters, [&](const auto& p) { return p.first == name; });
}

std::vector<std::string> DevOverlay::Lines(const FrameTimer& timer) {
  std::vector<std::string> out;
  char buf[128];
  std::snprintf(buf, sizeof buf, "frame CPU %.2f ms", timer.cpuMilliseconds());
  out.emplace_back(buf);
  std::snprintf(buf, sizeof buf, "%.0f frames/s", timer.framesPerSecond());
  out.emplace_back(buf);
  if (App::exists()) {
    World& w = App::current().world();
    out.push_back("objects " + std::to_string(w.objectCount()));
    out.push_back("components " + std::to_string(w.componentCount()));
  }
  if (PhysicsSystem* physics = PhysicsSystem::current())
    out.push_back("bodies " + std::to_string(physics->bodyCount()));
  // An empty callback shows as 0. Callbacks must not add or remove counters, as that would
  // invalidate this loop.
  for (const auto& [name, read] : counters) out.push_back(name + " " + std::to_string(read ? read() : 0));
  for (const auto& [name, read] : lineSources) {
    if (!read) continue;
    out.push_back(name + ":");
    for (std::string& l : read()) out.push_back("  " + std::move(l));
  }
  return out;
}

void DevOverlay::Draw(const FrameTimer& timer) {
  ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.7f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("Developer", nullptr, flags)) {
    for (const std::string& line : Lines(timer)) ImGui::TextUnformatted(line.c_str());
  }
  // ImGui needs End after every Begin, even when Begin returns false.
  ImGui::End();
}

}  // namespace gs
