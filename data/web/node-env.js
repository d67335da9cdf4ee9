// The browser build's tests run under node: they see the environment that ctest gives them,
// as the desktop's tests do.
Module['preRun'] = [function () { Object.assign(ENV, process.env); }];
