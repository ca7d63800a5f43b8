// The page's window as far as the address opener uses it: window.open, recorded, and a
// pop-up blocker that can be switched on. It appears only once the runtime has found itself in
// Node.js: a window present from the start would make it think it runs in a page.
Module["preRun"] = [].concat(Module["preRun"] || [], () => {
  globalThis.window = {
    opened: [],
    blockPopups: false,
    open(url, target) {
      if (this.blockPopups) return null;
      const tab = { url, target, opener: this };
      this.opened.push(tab);
      return tab;
    },
  };
});
