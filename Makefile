# The whole set-up on a fresh Debian 12 machine: `make run` or `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# WERROR=1 turns every compiler warning into an error (CI does).
WERROR ?= 0
CLANG_FORMAT ?= clang-format
FORMAT_SOURCES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)

.PHONY: deps configure build run test test-asan fuzz fuzz-build bench format format-check clean \
        install uninstall package e2e

deps:
	@./scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVOLIFORM_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/voliform

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer,
# with GCC, in a build folder of its own. Leaks reported inside system libraries (Qt's
# plugins, fontconfig) are suppressed by tests/lsan.supp, never ours.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOLIFORM_SANITIZE=ON \
	  -DVOLIFORM_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
	  ctest --output-on-failure -j $(JOBS)

# libFuzzer targets (fuzz/), built with Clang in a build folder of their own: each runs for
# FUZZ_SECONDS, all at once; what they find lands in fuzz/findings/<target>/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# Every program of fuzz/ by default, as fuzz/CMakeLists.txt builds them and the replay test
# (fuzz_regressions_tests) holds fuzz::Targets() to them.
FUZZ_TARGETS ?= $(patsubst fuzz/%_fuzz.cpp,%,$(sort $(wildcard fuzz/*_fuzz.cpp)))

fuzz-build:
	@./scripts/install-deps fuzz
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DVOLIFORM_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	@./scripts/make-fuzz-seeds $(FUZZ_BUILD)/seeds
	@./fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; "$$b" --benchmark_min_time=0.2 || exit 1; fi; \
	done
	@echo "== scripts/bench-startup"; ./scripts/bench-startup $(BUILD)

format:
	@$(CLANG_FORMAT) -i $(FORMAT_SOURCES)

format-check:
	@$(CLANG_FORMAT) --dry-run --Werror $(FORMAT_SOURCES)

# The real program under Xvfb, driven with xdotool; screenshots in build/e2e/.
e2e: build
	@./scripts/install-deps e2e
	@tests/e2e/run $(BUILD)

# make install PREFIX=/opt/voliform: the program, its desktop entry, icons and Qt's French
# texts; make uninstall removes exactly what the last install wrote (its manifest).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@if [ -f $(BUILD)/install_manifest.txt ]; then \
	  xargs -d '\n' rm -f -- < $(BUILD)/install_manifest.txt && echo "removed what $(BUILD)/install_manifest.txt lists"; \
	else echo "nothing installed from $(BUILD)"; fi

# The Debian package, built without the tests, with Debian's hardening flags:
# build-package/voliform_<version>-<revision>_amd64.deb and its voliform-dbgsym .ddeb, then
# checked: the changelog's latest entry is that version, and lintian finds no error and no
# warning (its information tags are printed, not fatal).
PACKAGE_BUILD ?= build-package
package:
	@./scripts/install-deps package
	@cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow dpkg-buildflags --get LDFLAGS)" \
	  >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@rm -f $(PACKAGE_BUILD)/*.deb $(PACKAGE_BUILD)/*.ddeb
	@cd $(PACKAGE_BUILD) && cpack -G DEB
	@./packaging/mend-dbgsym $(PACKAGE_BUILD)/voliform-dbgsym_*.ddeb
	@deb=$$(ls $(PACKAGE_BUILD)/voliform_*.deb) && \
	  entry=$$(dpkg-parsechangelog -l packaging/changelog -S Version) && \
	  version=$$(dpkg-deb -f $$deb Version) && \
	  if [ "$$entry" != "$$version" ]; then \
	    echo "packaging/changelog: its latest entry is $$entry, the package $$version" >&2; exit 1; \
	  fi && \
	  lintian --display-info --fail-on error,warning $$deb $(PACKAGE_BUILD)/voliform-dbgsym_*.ddeb

clean:
	rm -rf $(BUILD)
