# Two commands do everything on a fresh Debian 12 machine:
#   make run    install what is missing, build, and start the program
#   make test   install what is missing, build, and run the whole test suite
# and two put the program on a system:
#   make install   install it under PREFIX (/usr/local), or into DESTDIR
#   make package   build a Debian package of it and check it with lintian

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
SCREENSHOT ?= $(BUILD_DIR)/xantira-window.png
PREFIX ?= /usr/local
DESTDIR ?=

PACKAGES := cmake g++ make qt6-base-dev libbenchmark-dev xvfb xauth fonts-dejavu-core \
  desktop-file-utils appstream
# make package also needs dpkg-shlibdeps, the file type check of CPack and lintian.
PACKAGE_TOOLS := dpkg-dev file lintian
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: all deps package-deps configure build app run test bench install package clean

all: build

deps: WANTED := $(PACKAGES)
package-deps: WANTED := $(PACKAGE_TOOLS)
package-deps: deps
deps package-deps:
	@missing=$$(for p in $(WANTED); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program and its probe only: no waiting for the tests and the benchmarks.
app: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target xantira xantira-probe

# With a display the window opens; without one it starts under a virtual
# display, saves a screenshot of the window and exits.
run: app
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

# Through sudo only where the destination is not writable.
install: app
	@dir="$(DESTDIR)$(PREFIX)"; while [ ! -e "$$dir" ]; do dir=$$(dirname "$$dir"); done; \
	if [ -w "$$dir" ]; then sudo=; else sudo="$(SUDO)"; fi; \
	$$sudo env DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: package-deps app
	rm -f $(BUILD_DIR)/xantira_*.deb
	cd $(BUILD_DIR) && cpack -G DEB
	lintian $(BUILD_DIR)/xantira_*.deb

clean:
	rm -rf $(BUILD_DIR)
