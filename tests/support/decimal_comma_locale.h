// The decimal-comma locale the build makes under LOCPATH, set for the whole process as Qt
// sets it from LANG=fr_FR.UTF-8; the former locale comes back at the end of the scope.
#pragma once

#include <clocale>
#include <string>

class DecimalCommaLocale {
  public:
    DecimalCommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr;
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    bool active() const { return active_; }

  private:
    std::string saved_;
    bool active_ = false;
};
