# make run: install dependencies, build, start the program.
# make test: install dependencies, build, run every test.
# make test-sanitize: the same in its own build folder with the address and
#   undefined-behaviour sanitizers; any report fails the run.
BUILD ?= build
SANITIZE_BUILD ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: run test build deps test-sanitize

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: starting under xvfb-run."; \
	  xvfb-run -a $(BUILD)/TorvanePDFPRO; \
	else \
	  $(BUILD)/TorvanePDFPRO; \
	fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Sanitizer reports end the test program with a failure; leaks inside Qt and
# fontconfig themselves are suppressed (.ci/sanitizer.supp).
test-sanitize: export ASAN_OPTIONS = halt_on_error=1:detect_leaks=1:detect_odr_violation=0
test-sanitize: export UBSAN_OPTIONS = halt_on_error=1:print_stacktrace=1
test-sanitize: export LSAN_OPTIONS = suppressions=$(CURDIR)/.ci/sanitizer.supp:print_suppressions=0
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)
