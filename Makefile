# The whole set-up on a fresh Debian 12 machine: `make run` or `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# WERROR=1 turns every compiler warning into an error (CI does).
WERROR ?= 0
CLANG_FORMAT ?= clang-format
FORMAT_SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h' | sort)

.PHONY: deps configure build run test bench format format-check clean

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

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; "$$b" --benchmark_min_time=0.2 || exit 1; fi; \
	done

format:
	@$(CLANG_FORMAT) -i $(FORMAT_SOURCES)

format-check:
	@$(CLANG_FORMAT) --dry-run --Werror $(FORMAT_SOURCES)

clean:
	rm -rf $(BUILD)
