/*
 * Writes lifecycle calls as text entries into a Journal; recorders given the same one interleave
 * in call order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace gs::test {

// Shared journal of lifecycle calls: "name:Hook".
struct Journal {
  std::vector<std::string> entries;
  void add(const std::string& who, const char* what) { entries.push_back(who + ":" + what); }
  // Hands over the entries and leaves the list empty, so the next call returns just what was
  // logged since.
  std::vector<std::string> take() { return std::exchange(entries, {}); }
};

// Overrides every lifecycle hook and writes each call to a journal.
class Recorder : public Component {
 public:
  // Holds the journal by reference, so it must outlive this component: even OnDestroy writes to
  // it.
  Recorder(Journal& j, std::string label) : journal_(j), label_(std::move(label)) {}
  void Awake() override { journal_.add(label_, "Awake"); }
  void OnEnable() override { journal_.add(label_, "OnEnable"); }
  void Start() override { journal_.add(label_, "Start"); }
  void FixedUpdate() override { if (recordFrames) journal_.add(label_, "FixedUpdate"); }
  void Update() override { if (recordFrames) journal_.add(label_, "Update"); }
  void LateUpdate() override { if (recordFrames) journal_.add(label_, "LateUpdate"); }
  void OnDisable() override { journal_.add(label_, "OnDisable"); }
  void OnDestroy() override { journal_.add(label_, "OnDestroy"); }
  // While false, FixedUpdate, Update and LateUpdate log nothing; the other hooks log regardless.
  bool recordFrames = false;

 private:
  Journal& journal_;
  std::string label_;
};

}  // namespace gs::test
