#pragma once
// What the game did that a person would notice: sounds started, ad calls, addresses opened,
// grown-up gates and their answers, files written, scenes loaded, log lines. The headless runner dumps it; tests read it.
#include <string>
#include <vector>

namespace pimble {

struct Journal {
  struct Sound {
    double time;
    std::string object, clip;
    bool loop;
  };
  struct Entry {
    double time;
    std::string text;
  };
  struct Scene {
    std::string scene;
    double time;
  };
  struct Gate {
    double time;  // when it showed
    std::string url, outcome;  // "showing" until it is answered
    std::string task;          // the words of the last task it showed
  };
  std::vector<std::string> log;
  std::vector<Sound> sounds;
  std::vector<Entry> ads;
  std::vector<Entry> urls;
  std::vector<Gate> gates;
  std::vector<Entry> files;
  std::vector<Scene> scenes;
};

}  // namespace pimble
