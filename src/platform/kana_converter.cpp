#include "platform/kana_converter.h"

#include <anthy/anthy.h>

#include <array>

namespace sora::platform {

namespace {

// Anthy keeps a user's learning under $HOME/.anthy. A home under which no folder can exist makes it
// read and write none, whoever runs the program.
constexpr const char* kNoHome = "/dev/null";

class Dictionary {
public:
  Dictionary() {
    anthy_conf_override("HOME", kNoHome);
    if (anthy_init() != 0) return;
    context_ = anthy_create_context();
    if (context_) anthy_context_set_encoding(context_, ANTHY_UTF8_ENCODING);
  }
  ~Dictionary() {
    if (context_) anthy_release_context(context_);
  }
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  std::vector<std::string> candidates(const std::string& kana) {
    std::vector<std::string> found;
    if (!context_ || kana.empty() || anthy_set_string(context_, kana.c_str()) != 0) return found;
    // The reading is one word: segments that Anthy split it into are joined again.
    anthy_conv_stat conv{};
    anthy_get_stat(context_, &conv);
    for (int guard = 0; conv.nr_segment > 1 && guard < 64; ++guard) {
      anthy_resize_segment(context_, 0, 1);
      anthy_get_stat(context_, &conv);
    }
    anthy_segment_stat segment{};
    if (conv.nr_segment < 1 || anthy_get_segment_stat(context_, 0, &segment) != 0) return found;
    std::array<char, 512> text{};
    for (int i = 0; i < segment.nr_candidate; ++i) {
      const int n = anthy_get_segment(context_, 0, i, text.data(), int(text.size()));
      if (n > 0) found.emplace_back(text.data(), size_t(n));
    }
    // The context is reset without a commit: nothing is learnt.
    anthy_reset_context(context_);
    return found;
  }

private:
  anthy_context_t context_ = nullptr;
};

}  // namespace

std::vector<std::string> kanjiCandidates(const std::string& kana) {
  static Dictionary dictionary;
  return dictionary.candidates(kana);
}

}  // namespace sora::platform
