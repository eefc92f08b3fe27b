# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, and start the program
#   make test   install what is missing, build, and run the whole test suite

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
SCREENSHOT ?= $(BUILD_DIR)/xantira-window.png

PACKAGES := cmake g++ make qt6-base-dev libbenchmark-dev xvfb xauth fonts-dejavu-core
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all deps build run test bench clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# With a display the window opens; without one it starts under a virtual
# display, saves a screenshot of the window and exits.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/bin/xantira; \
	else \
	  echo '{"shot": "$(abspath $(SCREENSHOT))"}' | QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x800x24' \
	    $(BUILD_DIR)/bin/xantira-probe > /dev/null && \
	  echo "No display here: the program ran under xvfb-run; screenshot of its window: $(abspath $(SCREENSHOT))"; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/xantira-bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bin/xantira-startup-bench

clean:
	rm -rf $(BUILD_DIR)
