# make run: install dependencies, build, start the program.
# make test: install dependencies, build, run every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps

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
